/*
 * Checks that a ManualClock stands in for the process-wide Clock during its lifetime, and that its
 * monotonic and wall-clock readings can move together or apart.
 */
#include "manual_clock.h"

#include <QTest>

class TestManualClock : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheProcessClockWhileItLives()
    {
        const QDateTime start(QDate(2030, 2, 3), QTime(4, 5, 6), Qt::UTC);
        {
            ManualClock clock(start, 42);
            QCOMPARE(Clock::monotonicMillis(), 42);
            QCOMPARE(Clock::currentDateTimeUtc(), start);
            // One advance moves both sides by the same amount: 42 + 1500 = 1542 on the monotonic
            // side.
            clock.advance(1500);
            QCOMPARE(Clock::monotonicMillis(), 1542);
            QCOMPARE(Clock::currentDateTimeUtc(), start.addMSecs(1500));
            QCOMPARE(Clock::currentMSecsSinceEpoch(), start.addMSecs(1500).toMSecsSinceEpoch());
        }
        QVERIFY(Clock::currentDateTimeUtc().date() != QDate(2030, 2, 3));
        QVERIFY(Clock::monotonicMillis() != 1542);
    }

    void aWallClockStepLeavesTheMonotonicSideAlone()
    {
        ManualClock clock;
        const qint64 before = Clock::monotonicMillis();
        // Only the wall clock steps back; intervals measured on the monotonic side must not
        // notice.
        clock.setUtc(QDateTime(QDate(1999, 12, 31), QTime(23, 59), Qt::UTC));
        QCOMPARE(Clock::monotonicMillis(), before);
        QCOMPARE(Clock::currentDateTimeUtc().date(), QDate(1999, 12, 31));
    }
};

QTEST_GUILESS_MAIN(TestManualClock)
#include "tst_manual_clock.moc"
