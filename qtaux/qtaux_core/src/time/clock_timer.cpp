/*
 * A QTimer whose time-outs are measured by Clock::monotonicMillis(). start() notes the time and
 * the timer id; a tick then fires only if the interval has passed on that clock, else a second
 * timer waits out the rest. A run with any other id was not noted by start() and behaves as a
 * plain QTimer.
 */
#include "time/clock_timer.h"

#include "time/clock.h"

#include <QTimerEvent>

#include <algorithm>

ClockTimer::ClockTimer(QObject* parent)
    : QTimer(parent)
{}

void ClockTimer::start()
{
    stop();
    QTimer::start();
    m_startedAt = Clock::monotonicMillis();
    // Read after QTimer::start(), which assigns a new id.
    m_notedTimerId = timerId();
}

void ClockTimer::start(int msec)
{
    setInterval(msec);
    start();
}

void ClockTimer::stop()
{
    if (m_restTimerId) {
        QObject::killTimer(m_restTimerId);
        m_restTimerId = 0;
    }
    m_notedTimerId = -1;
    QTimer::stop();
}

int ClockTimer::remainingMillis() const
{
    if (!isActive())
        return -1;
    if (m_notedTimerId != timerId())
        return std::max(0, remainingTime());
    const qint64 elapsed = Clock::monotonicMillis() - m_startedAt;
    return int(std::clamp<qint64>(interval() - elapsed, 0, interval()));
}

void ClockTimer::timerEvent(QTimerEvent* event)
{
    const bool rest = event->timerId() == m_restTimerId;
    if (!rest && (event->timerId() != timerId() || m_notedTimerId != timerId())) {
        QTimer::timerEvent(event);
        return;
    }
    if (m_restTimerId) {
        QObject::killTimer(m_restTimerId);
        m_restTimerId = 0;
    }
    if (isActive())
        fireWhenDue();
}

void ClockTimer::fireWhenDue()
{
    const qint64 now = Clock::monotonicMillis();
    // With an interval of 1000 and 990 elapsed, the rest is 10 and a 10 ms timer follows. The cap
    // below holds the wait to one interval if the clock reads earlier than the start.
    const qint64 rest = interval() - (now - m_startedAt);
    if (rest > 0) {
        m_restTimerId =
            QObject::startTimer(int(std::min<qint64>(rest, interval())), Qt::PreciseTimer);
        return;
    }
    // A repeating timer's next period counts from this time-out.
    m_startedAt = now;
    const int id = timerId();
    // QTimer acts only on its own id, so a tick of the rest timer is passed on under that id.
    QTimerEvent due(id);
    QTimer::timerEvent(&due);
    // A single-shot timer has been stopped by QTimer itself, which bypasses stop() above.
    if (!isActive())
        m_notedTimerId = -1;
}

#include "moc_clock_timer.cpp"
