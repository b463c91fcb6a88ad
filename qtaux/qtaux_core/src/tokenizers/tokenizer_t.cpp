/*
 * Splits a text in the constructor and afterwards only walks the result. The delimiter list is
 * parsed into start and end indexes and sorted by length; split() then cuts the text at the first
 * delimiter and recurses into the gaps with the next one. What remains is a flat list of ascending
 * bounds in which tokens and delimiters alternate, and nextRange() steps through it with a single
 * index that remainderBegin() reads without moving.
 */
#include "tokenizers/tokenizer_t.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>

template <typename Char>
TokenizerDelimsT<Char>::TokenizerDelimsT(Char separator, const Char* delims, int length)
    : m_delims(new Char[std::max(length, 1)])
    , m_delimsLen(std::max(length, 0))
{
    std::copy(delims, delims + m_delimsLen, m_delims.get());
    int start = -1;
    // The loop runs one step past the end, so the last delimiter is closed as if a separator
    // followed. "\r*\n" with '*' gives the indexes 0, 1, 2, 3. Adjacent separators add nothing, so
    // no delimiter is empty and split() advances at every match.
    for (int i = 0; i <= m_delimsLen; ++i) {
        const bool atSeparator = i == m_delimsLen || m_delims[i] == separator;
        if (atSeparator && start >= 0) {
            m_delimsIndexes << start << i;
            start = -1;
        } else if (!atSeparator && start < 0) {
            start = i;
        }
    }
    // Stable exchange sort, longest first; equal lengths keep their given order.
    const int pairs = count();
    for (int pass = 0; pass + 1 < pairs; ++pass) {
        for (int k = 0; k + 1 < pairs; ++k) {
            if (delimLengthAt(k) < delimLengthAt(k + 1)) {
                // Start and end are swapped together, since each delimiter takes up two
                // neighbouring entries.
                m_delimsIndexes.swapItemsAt(2 * k, 2 * k + 2);
                m_delimsIndexes.swapItemsAt(2 * k + 1, 2 * k + 3);
            }
        }
    }
}

template <typename Char>
TokenizerDelimsT<Char>::TokenizerDelimsT(Char separator, const QString& delims)
    : TokenizerDelimsT(separator, reinterpret_cast<const Char*>(delims.utf16()), int(delims.size()))
{
    static_assert(sizeof(Char) == sizeof(char16_t), "a QString holds UTF-16 units");
}

template <typename Char>
QString TokenizerDelimsT<Char>::toString() const
{
    QStringList pairs;
    QStringList quoted;
    for (int k = 0; k < count(); ++k) {
        pairs << QStringLiteral("%1..%2")
                     .arg(m_delimsIndexes.at(2 * k))
                     .arg(m_delimsIndexes.at(2 * k + 1));
        QString delim;
        for (int i = 0; i < delimLengthAt(k); ++i)
            delim.append(QChar(char16_t(delimAt(k)[i])));
        quoted << QLatin1Char('"') + delim + QLatin1Char('"');
    }
    return QStringLiteral("TokenizerDelimsT[m_delimsLen=") + QString::number(m_delimsLen) +
           QStringLiteral(", m_delimsIndexes.length()=") + QString::number(m_delimsIndexes.size()) +
           QStringLiteral(", m_delimsIndexes={") + pairs.join(QStringLiteral(", ")) +
           QStringLiteral("}, {") + quoted.join(QStringLiteral(", ")) + QStringLiteral("}]");
}

template <typename Char>
TokenizerT<Char>::TokenizerT(const Char* text, int length, const TokenizerDelimsT<Char>& delims,
                             bool returnDelims)
    : m_returnDelims(returnDelims)
{
    // Without delimiters the bounds stay empty, so nextRange() returns false at once and
    // remainderBegin() gives -1, even for a text that is not empty.
    if (delims.count() == 0) {
        qCritical("Empty delims: %s", qPrintable(delims.toString()));
        return;
    }
    m_textLen = std::max(length, 0);
    m_text.reset(new Char[std::max(m_textLen, 1)]);
    std::copy(text, text + m_textLen, m_text.get());
    // The outer bounds frame those added by split(): "a,b" cut at "," gives 0, 1, 2, 3, that is
    // token 0..1, delimiter 1..2 and token 2..3.
    m_bounds << 0;
    split(0, m_textLen, 0, delims);
    m_bounds << m_textLen;
    m_boundIndex = 0;
}

template <typename Char>
TokenizerT<Char>::~TokenizerT() = default;

template <typename Char>
void TokenizerT<Char>::split(int from, int to, int delimIndex, const TokenizerDelimsT<Char>& delims)
{
    const Char* delim = delims.delimAt(delimIndex);
    const int delimLen = delims.delimLengthAt(delimIndex);
    const bool hasNext = delimIndex + 1 < delims.count();
    const Char* text = m_text.get();
    int last = from;
    int pos = from;
    // Every start position is tried, so an occurrence right after a partial
    // match (an extra '<' before "</script>") is still found.
    while (pos + delimLen <= to) {
        if (!std::equal(delim, delim + delimLen, text + pos)) {
            ++pos;
            continue;
        }
        // The gap before the match is cut by the shorter delimiters first, so its bounds are
        // appended before those of the match and the list stays ascending.
        if (pos > last && hasNext)
            split(last, pos, delimIndex + 1, delims);
        // Bounds are added two at a time, even for an empty delimiter-free gap between matches;
        // this keeps tokens at even indexes, which nextRange() relies on.
        m_bounds << pos << pos + delimLen;
        pos += delimLen;
        last = pos;
    }
    if (to > last && hasNext)
        split(last, to, delimIndex + 1, delims);
}

template <typename Char>
bool TokenizerT<Char>::nextRange(int& begin, int& end, bool& isDelimiter)
{
    while (m_boundIndex + 1 < m_bounds.size()) {
        const int k = m_boundIndex++;
        const bool delimiter = k % 2 == 1;
        if (m_bounds.at(k) == m_bounds.at(k + 1) || (delimiter && !m_returnDelims))
            continue;
        begin = m_bounds.at(k);
        end = m_bounds.at(k + 1);
        isDelimiter = delimiter;
        return true;
    }
    return false;
}

template <typename Char>
int TokenizerT<Char>::remainderBegin() const
{
    // After "a" is read from "a,b" the index is 1, so the remainder starts at the comma even when
    // delimiters are not returned.
    return m_boundIndex + 1 < m_bounds.size() ? m_bounds.at(m_boundIndex) : -1;
}

// The member templates are defined in this source file and the header declares these
// instantiations extern, so another character type needs its own pair here.
template class TokenizerDelimsT<unsigned short>;
template class TokenizerT<unsigned short>;
