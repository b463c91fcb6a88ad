#include "graphics/paint_threads.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

class PaintThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every thread it gathered is free again afterwards.
    void nothingStaysBusy()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        if (pool->maxThreadCount() < 2)
            QSKIP("a pool of one thread is never warmed");
        PaintThreads::startEarly();
        QVERIFY(pool->waitForDone(generousWaitMs));
        QCOMPARE(pool->activeThreadCount(), 0);
    }

    // A slot held by a longer task must not keep the others waiting with it.
    void aBusySlotHoldsNoOtherThread()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        if (pool->maxThreadCount() < 2)
            QSKIP("a pool of one thread is never warmed");
        QSemaphore holderStarted;
        QSemaphore holderReleased;
        pool->start([&] {
            holderStarted.release();
            holderReleased.acquire();
        });
        QVERIFY(holderStarted.tryAcquire(1, generousWaitMs));
        PaintThreads::startEarly();
        // The gathering gives up after its limit; then only the holder is busy.
        QTRY_COMPARE(pool->activeThreadCount(), 1);
        holderReleased.release();
        QVERIFY(pool->waitForDone(generousWaitMs));
    }
};

QTEST_GUILESS_MAIN(PaintThreadsTest)
#include "tst_paint_threads.moc"
