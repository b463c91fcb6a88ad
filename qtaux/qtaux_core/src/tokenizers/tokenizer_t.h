#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The delimiters of a tokenizer, given as one text in which `separator` divides
// them ("\r*\n" with '*' names CR and LF). Kept longest first, so that a long
// delimiter is cut before a shorter one that it contains.
template <typename Char>
class TokenizerDelimsT
{
public:
    TokenizerDelimsT(Char separator, const Char* delims, int length);
    TokenizerDelimsT(Char separator, const QString& delims);

    TokenizerDelimsT(const TokenizerDelimsT&) = delete;
    TokenizerDelimsT& operator=(const TokenizerDelimsT&) = delete;

    QString toString() const;

    int count() const { return int(m_delimsIndexes.size() / 2); }
    const Char* delimAt(int index) const { return m_delims.get() + m_delimsIndexes.at(2 * index); }
    int delimLengthAt(int index) const
    {
        return m_delimsIndexes.at(2 * index + 1) - m_delimsIndexes.at(2 * index);
    }

private:
    QList<int> m_delimsIndexes;
    std::unique_ptr<Char[]> m_delims;
    int m_delimsLen = 0;
};

// Cuts a text at every occurrence of its delimiters; the pieces are read in
// order by the derived text interface. Bounds entry k to k + 1 is a token for
// even k and a delimiter occurrence for odd k; empty ranges are never handed out.
template <typename Char>
class TokenizerT : public QObject
{
public:
    TokenizerT(const Char* text, int length, const TokenizerDelimsT<Char>& delims,
               bool returnDelims);
    ~TokenizerT() override;

protected:
    // Advances past the next non-empty piece that is handed out; false at the end.
    bool nextRange(int& begin, int& end, bool& isDelimiter);
    // Start of the range that the next read would begin with, -1 when none is left.
    int remainderBegin() const;

    QList<int> m_bounds;
    std::unique_ptr<Char[]> m_text;
    int m_textLen = 0;
    bool m_returnDelims = false;
    int m_boundIndex = 0;

private:
    void split(int from, int to, int delimIndex, const TokenizerDelimsT<Char>& delims);
};

extern template class TokenizerDelimsT<unsigned short>;
extern template class TokenizerT<unsigned short>;
