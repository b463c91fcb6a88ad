#include "tokenizers/string_tokenizer.h"

StringTokenizer::StringTokenizer(const QString& text, unsigned short separator,
                                 const QString& delims, bool returnDelims)
    : TokenizerT(reinterpret_cast<const unsigned short*>(text.utf16()), int(text.size()),
                 TokenizerDelimsT<unsigned short>(separator, delims), returnDelims)
{}

bool StringTokenizer::nextTokenOrDelimiter(QString& piece, bool& isDelimiter)
{
    int begin = 0;
    int end = 0;
    bool delimiter = false;
    if (!nextRange(begin, end, delimiter))
        return false;
    piece = textOf(begin, end);
    isDelimiter = delimiter;
    return true;
}

bool StringTokenizer::nextToken(QString& token)
{
    bool isDelimiter = false;
    return nextTokenOrDelimiter(token, isDelimiter);
}

bool StringTokenizer::remainder(QString& rest) const
{
    const int begin = remainderBegin();
    if (begin < 0)
        return false;
    rest = textOf(begin, m_textLen);
    return true;
}

QString StringTokenizer::textOf(int begin, int end) const
{
    // The units as characters: a conversion from UTF-16 would read a leading
    // U+FEFF or U+FFFE as a byte-order mark and drop or swap the piece's units.
    return QString(reinterpret_cast<const QChar*>(m_text.get() + begin), end - begin);
}
