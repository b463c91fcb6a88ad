/*
 * Turns a text into an ordered token list in the constructor and then walks it. The href tokenizer
 * first cuts the text into links, addresses and plain runs, and splitPlainText() cuts the plain
 * runs further. All pieces meet in a map keyed by begin position, whose values become the list, so
 * next() merely moves an index.
 */
#include "impl/word_iterator.h"

#include "html_util/href_tokenizer.h"

#include <QMap>

namespace spell_checker_impl {

namespace {

bool isApostrophe(QChar c)
{
    return c == QChar(0x0027) || c == QChar(0x2019);
}

} // namespace

WordIterator::WordIterator(const QString& text, int cursorPosition)
    : m_text(text)
{
    // By begin position; a later token at a taken begin replaces the earlier.
    QMap<int, WordToken> tokens;
    HrefTokenizer tokenizer;
    for (const HrefToken& href : tokenizer.tokenize(m_text)) {
        const TextRange range(href.position(), href.endPosition());
        switch (href.type()) {
        case HrefTokenType::None:
            // The run's own position goes in as offset, so that the word ranges count from the
            // start of the whole text.
            for (const WordToken& token : splitPlainText(href.text(), href.position()))
                tokens.insert(token.range().begin, token);
            break;
        case HrefTokenType::Url:
        case HrefTokenType::WwwUrl:
            tokens.insert(range.begin, WordToken(WordToken::Link, href.text(), range));
            break;
        case HrefTokenType::Email:
            tokens.insert(range.begin, WordToken(WordToken::EmailAddress, href.text(), range));
            break;
        }
    }
    m_ordered = tokens.values();

    // The last token that begins at or before the cursor.
    for (int i = 0; i < m_ordered.size(); ++i) {
        if (m_ordered.at(i).range().begin > cursorPosition)
            break;
        // With tokens beginning at 0, 3 and 4, cursor 5 leaves the index at 2. It stays 0 when the
        // cursor lies before the first token.
        m_index = i;
    }
}

bool WordIterator::hasNext() const
{
    return m_index < m_ordered.size();
}

WordToken WordIterator::next()
{
    if (!hasNext())
        return WordToken::null();
    return m_ordered.at(m_index++);
}

bool WordIterator::isSeparator(QChar c)
{
    // Must come first: isPunct() is true for both apostrophes and would split a word like don't.
    if (isApostrophe(c))
        return false;
    // The object character is of category Symbol_Other, which neither the punctuation test nor the
    // switch below catches.
    if (c == QChar(u'-') || c == QChar(QChar::ObjectReplacementCharacter))
        return true;
    if (c.isPunct() || c.isSpace())
        return true;
    switch (c.category()) {
    case QChar::Symbol_Currency:
    case QChar::Symbol_Math:
    case QChar::Symbol_Modifier:
    case QChar::Other_Control:
        return true;
    default:
        return false;
    }
}

QList<WordToken> WordIterator::splitPlainText(const QString& text, int offset)
{
    QList<WordToken> tokens;
    QString word;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int position = offset + i;
        if (!isApostrophe(c) && isSeparator(c)) {
            if (!word.isEmpty()) {
                // The word ends where the separator begins: "ab c" at offset 10 gives ab as 10 to
                // 12, then the blank as 12 to 13.
                tokens.append(WordToken(WordToken::Word, word,
                                        TextRange(position - int(word.size()), position)));
                word.clear();
            }
            tokens.append(
                WordToken(WordToken::Separator, QString(c), TextRange(position, position + 1)));
        } else {
            word.append(c);
        }
    }
    // A word that runs up to the end has no separator after it to close it.
    if (!word.isEmpty()) {
        const int end = offset + int(text.size());
        tokens.append(WordToken(WordToken::Word, word, TextRange(end - int(word.size()), end)));
    }
    return tokens;
}

} // namespace spell_checker_impl
