#pragma once

#include "time/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QTimerEvent>

// A clock that moves only when the test says so. While it lives it is the whole
// process's clock: every deadline and time stamp of the code under test reads it.
// Timers still have to be driven by invoking their slots.
class ManualClock : public ClockSource
{
public:
    explicit ManualClock(const QDateTime& utcStart = QDateTime(QDate(2026, 1, 5), QTime(9, 0),
                                                               Qt::UTC),
                         qint64 monotonicStart = 1'000'000)
        : m_monotonic(monotonicStart)
        , m_utc(utcStart)
    {
        Clock::setSourceForTesting(this);
    }
    ~ManualClock() override { Clock::setSourceForTesting(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Both sides move together, as real time does.
    void advance(qint64 millis)
    {
        m_monotonic += millis;
        m_utc = m_utc.addMSecs(millis);
    }
    // A step of the wall clock alone (a user or NTP changing it).
    void setUtc(const QDateTime& utc) { m_utc = utc.toUTC(); }
    // Moves the monotonic side alone, to any reading (the far end of its range too).
    void setMonotonic(qint64 millis) { m_monotonic = millis; }

    qint64 monotonicMillis() const override { return m_monotonic; }
    QDateTime currentDateTimeUtc() const override { return m_utc; }

private:
    qint64 m_monotonic;
    QDateTime m_utc;
};

// Delivers the system timer's event of a running timer now, as a busy machine
// may deliver it: whatever the test's clock says. A ClockTimer fires only if
// that clock has run its interval.
inline void deliverSystemTick(QTimer* timer)
{
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}
