#pragma once

#include <QString>

// A byte count as short text with binary units: 1536 reads "1.50 KB".
class DataSizeFormatter
{
public:
    static QString format(qint64 dataSize);
};
