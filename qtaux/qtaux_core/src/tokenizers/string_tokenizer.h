#pragma once

#include "tokenizers/tokenizer_t.h"

// The text interface of the tokenizer: pieces are handed out as QStrings.
class StringTokenizer : public TokenizerT<unsigned short>
{
public:
    StringTokenizer(const QString& text, unsigned short separator, const QString& delims,
                    bool returnDelims);

    // The next non-empty piece; false (outputs unchanged) when none is left.
    bool nextTokenOrDelimiter(QString& piece, bool& isDelimiter);
    bool nextToken(QString& token);
    // The text from where the next read would start (a delimiter included) to
    // the end; does not move the read position.
    bool remainder(QString& rest) const;

private:
    QString textOf(int begin, int end) const;
};
