#include "duration_text.h"

#include "time/duration_formatter.h"

#include <algorithm>

QString DurationText::hoursMinutesSeconds(qint64 durationMillis)
{
    // A last page stamped before the visit began is not a negative duration.
    const qint64 millis = std::max<qint64>(durationMillis, 0);
    // DurationFormatter's hours wrap at a day; minutes and seconds do not need to.
    return QStringLiteral("%1:").arg(millis / 3600000, 2, 10, QLatin1Char('0')) +
           DurationFormatter::format(millis, QStringLiteral("mm:ss"));
}
