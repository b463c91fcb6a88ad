/*
 * Fills a token in only when its range is as long as its text; a mismatch is logged and leaves the
 * null defaults.
 */
#include "impl/word_token.h"

#include <QDebug>

namespace spell_checker_impl {

WordToken::WordToken(Kind kind, const QString& text, const TextRange& range)
{
    if (text.size() != range.length()) {
        qCritical() << "data.length() != charRange.length()";
        return;
    }
    m_isNull = false;
    m_kind = kind;
    m_text = text;
    m_range = range;
}

} // namespace spell_checker_impl
