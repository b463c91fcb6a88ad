#include "impl/clocked_timer.h"

#include "time/clock.h"

#include <algorithm>

namespace network_profile_impl {

ClockedTimer::ClockedTimer(QObject* parent)
    : QTimer(parent)
{
    // Connected before any user of the timer, so a repeating timer's next period
    // counts from this timeout whatever its receivers do.
    connect(this, &QTimer::timeout, this, [this] { m_startedAt = Clock::monotonicMillis(); });
}

void ClockedTimer::startClocked(int msec)
{
    m_startedAt = Clock::monotonicMillis();
    start(msec);
}

int ClockedTimer::remainingSeconds() const
{
    if (!isActive())
        return -1;
    const qint64 elapsed = Clock::monotonicMillis() - m_startedAt;
    return int(std::max<qint64>(0, interval() - elapsed) / 1000);
}

} // namespace network_profile_impl

#include "moc_clocked_timer.cpp"
