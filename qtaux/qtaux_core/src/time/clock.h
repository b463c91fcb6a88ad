#pragma once

#include <QDateTime>
#include <QtGlobal>

// Where the program reads the time. Deadlines use the monotonic side, so a step
// of the system clock neither fires nor holds them; displayed and stored times
// use the UTC side. Tests replace the source for the whole process.
class ClockSource
{
public:
    virtual ~ClockSource() = default;
    // Milliseconds; only differences between two readings mean anything.
    virtual qint64 monotonicMillis() const = 0;
    virtual QDateTime currentDateTimeUtc() const = 0;
};

namespace Clock {

qint64 monotonicMillis();
QDateTime currentDateTimeUtc();
qint64 currentMSecsSinceEpoch();

// The source stays owned by the caller; nullptr restores the system clock.
void setSourceForTesting(const ClockSource* source);

} // namespace Clock
