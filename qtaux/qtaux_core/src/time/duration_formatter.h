#pragma once

#include <QString>

// Fills a pattern such as "hh:mm:ss" with the parts of a duration. Tokens:
// d (days), h (hours of the day), m, s and z (milliseconds); a repeated letter
// pads with zeros to that many digits.
class DurationFormatter
{
public:
    static QString format(qint64 durationMillis, const QString& pattern);
};
