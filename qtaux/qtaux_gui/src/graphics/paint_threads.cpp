#include "graphics/paint_threads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>

void PaintThreads::startEarly()
{
    // Made here, so that the pool belongs to the GUI thread like Qt's own use of it.
    QThreadPool* pool = QThreadPool::globalInstance();
    // A paint's blending uses a few of them at a time; a large machine's
    // whole pool would be many threads for nothing at start.
    const int count = std::min(pool->maxThreadCount(), maximumThreads);
    if (count < 2)
        return;
    // The threads exist once that many tasks run at the same time: each waits
    // until all have started, or until the limit, then they all end.
    struct Gathering
    {
        QSemaphore started;
        QSemaphore released;
    };
    const auto gathering = std::make_shared<Gathering>();
    const auto member = [gathering] {
        gathering->started.release();
        gathering->released.acquire();
    };
    pool->start([pool, count, gathering, member] {
        for (int i = 1; i < count; ++i)
            pool->start(member);
        gathering->started.tryAcquire(count - 1, gatheringLimitMillis);
        // Enough for every member, also one that starts after the limit.
        gathering->released.release(count - 1);
    });
}
