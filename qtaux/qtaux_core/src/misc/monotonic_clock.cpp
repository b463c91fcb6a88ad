#include "misc/monotonic_clock.h"

#include <QElapsedTimer>

MonotonicClock systemMonotonicClock()
{
    return [] {
        static const QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return timer.elapsed();
    };
}
