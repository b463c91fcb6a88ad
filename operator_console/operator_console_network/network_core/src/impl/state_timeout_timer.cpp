#include "impl/state_timeout_timer.h"

namespace network_core_impl {

StateTimeoutTimer::StateTimeoutTimer(QObject* parent)
    : ClockTimer(parent)
{
    setSingleShot(true);
    // A coarse timer may run up to 5% long, and the remaining time shown to the
    // user would exceed the state's time-out.
    setTimerType(Qt::PreciseTimer);
}

void StateTimeoutTimer::restart(qint64 intervalMillis)
{
    stop();
    if (intervalMillis >= 0)
        start(int(intervalMillis));
}

} // namespace network_core_impl
