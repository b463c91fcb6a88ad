#pragma once

#include "impl/word_token.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

// Cuts a text into words, links, e-mail addresses and single separators, in
// text order. Links and addresses stay whole so the editor can skip them.
class WordIterator
{
public:
    // Starts at the token holding cursorPosition (or beginning right at it);
    // past the end, at the last token.
    WordIterator(const QString& text, int cursorPosition);

    bool hasNext() const;
    // The null token once none is left.
    WordToken next();

    // Apostrophes belong to words; hyphens, the inline object character,
    // punctuation, blanks and currency, math, modifier and control
    // characters separate them.
    static bool isSeparator(QChar c);
    // The words and separators of plain text that starts at offset in the
    // whole text.
    static QList<WordToken> splitPlainText(const QString& text, int offset);

private:
    QString m_text;
    // In order of their begin positions.
    QList<WordToken> m_ordered;
    int m_index = 0;
};

} // namespace spell_checker_impl
