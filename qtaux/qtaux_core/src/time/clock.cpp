/*
 * Gives the time from the system, or from a replacement source when one is set. Each reading looks
 * the source up anew, so a replacement takes effect at the next call.
 */
#include "time/clock.h"

#include <atomic>
#include <chrono>

namespace {

std::atomic<const ClockSource*> g_source{nullptr};

} // namespace

namespace Clock {

qint64 monotonicMillis()
{
    if (const ClockSource* source = g_source.load(std::memory_order_acquire))
        return source->monotonicMillis();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QDateTime currentDateTimeUtc()
{
    if (const ClockSource* source = g_source.load(std::memory_order_acquire))
        return source->currentDateTimeUtc();
    return QDateTime::currentDateTimeUtc();
}

qint64 currentMSecsSinceEpoch()
{
    return currentDateTimeUtc().toMSecsSinceEpoch();
}

void setSourceForTesting(const ClockSource* source)
{
    // The release store pairs with the acquire loads above: a thread that sees the new pointer
    // also sees the object it points to fully built.
    g_source.store(source, std::memory_order_release);
}

} // namespace Clock
