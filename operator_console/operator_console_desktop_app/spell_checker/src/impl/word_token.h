#pragma once

#include "prime/text_range.h"

#include <QString>

namespace spell_checker_impl {

// One piece of a text as spell checking sees it, with its place in the text.
class WordToken
{
public:
    enum Kind : int
    {
        Word = 0,
        Link = 1,
        EmailAddress = 2,
        Separator = 3,
    };

    // The null token.
    WordToken() = default;
    // The range must be as long as the text; otherwise this is the null token.
    WordToken(Kind kind, const QString& text, const TextRange& range);

    static WordToken null() { return {}; }

    bool isNull() const { return m_isNull; }
    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }
    const TextRange& range() const { return m_range; }

    bool operator==(const WordToken& other) const = default;

private:
    bool m_isNull = true;
    Kind m_kind = Word;
    QString m_text;
    TextRange m_range;
};

} // namespace spell_checker_impl
