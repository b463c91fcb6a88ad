/*
 * Forwards to Clock and wraps that reading as a callable.
 */
#include "misc/monotonic_clock.h"

#include "time/clock.h"

qint64 monotonicMillis()
{
    return Clock::monotonicMillis();
}

MonotonicClock systemMonotonicClock()
{
    return &monotonicMillis;
}
