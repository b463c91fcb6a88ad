#include "graphics/paint_threads.h"
#include "process_threads.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <memory>

class PaintThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    // The threads exist afterwards, and every one it gathered is free again.
    void threadsAreMadeAndLeftFree()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int expected = std::min(pool->maxThreadCount(), PaintThreads::maximumThreads);
        if (expected < 2)
            QSKIP("a pool of one thread is never warmed");
        PaintThreads::startEarly();
        // Not waitForDone(): it ends the pool's threads.
        QTRY_COMPARE(pool->activeThreadCount(), 0);
        // Idle threads last 30 s in the pool.
        const int made = runningThreadsNamed(QStringLiteral("Thread (pooled)"));
        QVERIFY2(made >= expected, qPrintable(QString::number(made)));
    }

    // A slot held by a longer task must not keep the others waiting with it.
    void aBusySlotHoldsNoOtherThread()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        if (pool->maxThreadCount() < 2)
            QSKIP("a pool of one thread is never warmed");
        const auto holderStarted = std::make_shared<QSemaphore>();
        const auto holderReleased = std::make_shared<QSemaphore>();
        pool->start([holderStarted, holderReleased] {
            holderStarted->release();
            holderReleased->acquire();
        });
        // Also when a check below fails: the holder must not outlive the test.
        const auto release = qScopeGuard([&] { holderReleased->release(); });
        QVERIFY(holderStarted->tryAcquire(1, generousWaitMs));
        PaintThreads::startEarly();
        // The gathering gives up after its limit; then only the holder is busy.
        QTRY_COMPARE(pool->activeThreadCount(), 1);
    }
};

QTEST_GUILESS_MAIN(PaintThreadsTest)
#include "tst_paint_threads.moc"
