#include "misc/monotonic_clock.h"

#include <chrono>

qint64 monotonicMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MonotonicClock systemMonotonicClock()
{
    return &monotonicMillis;
}
