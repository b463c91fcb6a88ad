/*
 * Checks that a timer fires by a clock moved by hand and not by the ticks it gets. The tests start
 * a timer, advance the clock, deliver a tick and then read the signal count and the remaining
 * time. init() has to set the clock up before a timer starts, and cleanup() removes it after each
 * test.
 */
#include "generous_wait.h"
#include "manual_clock.h"
#include "time/clock_timer.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// The system's timer tells a ClockTimer when to look; the program's clock
// says whether the time is up. The tests deliver the system timer's event
// themselves, as a busy machine would deliver it: late, or with no time gone
// by the test's clock.
class ClockTimerTest : public QObject
{
    Q_OBJECT

    std::optional<ManualClock> m_clock;

private slots:
    void init() { m_clock.emplace(); }
    void cleanup() { m_clock.reset(); }

    void firesOnlyWhenTheProgramsClockSaysSo()
    {
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(10000);

        // The system's ten seconds went by, the test's clock did not move.
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 0);
        QVERIFY(timer.isActive());

        m_clock->advance(10000);
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 1);
        QVERIFY(!timer.isActive());
        // -1 marks a timer that is not running; one that is due reports 0.
        QCOMPARE(timer.remainingMillis(), -1);
    }

    void anEarlyTickWaitsForTheRest()
    {
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(100);
        m_clock->advance(60);
        QCOMPARE(timer.remainingMillis(), 40);
        // 60 of 100 ms are over: this tick must not fire, but leave the timer waiting for the
        // other 40.
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 0);

        m_clock->advance(40);
        QCOMPARE(timer.remainingMillis(), 0);
        // No tick is delivered here: the timer has to look again by itself and find the time up.
        QVERIFY(fired.wait(generousWaitMs));
        QCOMPARE(fired.size(), 1);
    }

    void stopOrRestartDropsTheAwaitedRest()
    {
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(100);
        m_clock->advance(60);
        deliverSystemTick(&timer);
        timer.stop();
        // Far past the due time, so a look that stop() did not drop would fire during the wait.
        m_clock->advance(1000);
        QTest::qWait(settleMs);
        QCOMPARE(fired.size(), 0);
        QCOMPARE(timer.remainingMillis(), -1);

        timer.start(10000);
        m_clock->advance(9000);
        deliverSystemTick(&timer);
        // The tick left 1000 ms to wait for. The restart must replace them with the full 10000, so
        // that 9999 later the timer is still 1 ms short.
        timer.start(10000);
        QCOMPARE(timer.remainingMillis(), 10000);
        m_clock->advance(9999);
        deliverSystemTick(&timer);
        QTest::qWait(settleMs);
        QCOMPARE(fired.size(), 0);
    }

    void aRepeatingTimersPeriodCountsFromItsLastTimeOut()
    {
        ClockTimer timer;
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(1000);
        m_clock->advance(1500);
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 1);
        QVERIFY(timer.isActive());
        // The late time-out at 1500 starts the next period, which ends at 2500 and not at 2000:
        // 999 more is too early, 1 more is due.
        QCOMPARE(timer.remainingMillis(), 1000);

        m_clock->advance(999);
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 1);
        m_clock->advance(1);
        deliverSystemTick(&timer);
        QCOMPARE(fired.size(), 2);
    }

    void withTheSystemClockItIsAQTimer()
    {
        // Dropped before the timer is made, so real time counts here and no tick is delivered by
        // hand.
        m_clock.reset();
        ClockTimer timer;
        timer.setSingleShot(true);
        QSignalSpy fired(&timer, &QTimer::timeout);
        timer.start(20);
        QVERIFY(fired.wait(generousWaitMs));
        QCOMPARE(fired.size(), 1);
        QVERIFY(!timer.isActive());
    }
};

QTEST_GUILESS_MAIN(ClockTimerTest)
#include "tst_clock_timer.moc"
