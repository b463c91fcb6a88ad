#pragma once

#include <QString>

// How long a visitor has been on a site or a page, as the visitor tables show it.
class DurationText
{
public:
    // Whole hours, so a visit of more than a day keeps counting: "25:03:04".
    // A negative duration reads as zero.
    static QString hoursMinutesSeconds(qint64 durationMillis);
};
