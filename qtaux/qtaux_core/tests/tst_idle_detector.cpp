/*
 * These tests drive the idle detector and the observers by hand instead of waiting for timers.
 * Facts such as idle time, saver and lock come from callables the test passes in, and the
 * observers measure time on a ManualClock. Each step sets the facts, runs the periodic slot once
 * through tick(), then checks the state, the recorded signals and the log lines. The last test
 * uses the shared instances, which get no such callables.
 */
#include "impl/idle_platform.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "misc/idle_detector.h"
#include "misc/screen_saver_observer.h"
#include "misc/user_input_observer.h"
#include "misc/user_session_observer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The raw facts a detector sees, and how often each was asked.
struct FakeSources
{
    // Milliseconds: 900000 stands for the 900 s in the threshold test.
    qint64 idle = 0;
    bool saverRunning = false;
    bool locked = false;
    // The counters tell a source that answered false from one that was never asked; the state
    // alone would look the same.
    int saverAsked = 0;
    int lockAsked = 0;

    // The lambdas capture this, so the struct must stay in place and outlive the detector. The
    // tests declare it before the detector, which is therefore destroyed first.
    IdleDetector::Sources sources()
    {
        return {[this] { return idle; },
                [this] {
                    ++saverAsked;
                    return saverRunning;
                },
                [this] {
                    ++lockAsked;
                    return locked;
                }};
    }
};

// Calling the slot by name needs no public access and no running timer. A misspelt name makes
// invokeMethod() return false, which QVERIFY records as a failure; it returns from this helper
// only, so the calling test runs on.
void tick(QObject* object, const char* slot)
{
    QVERIFY(QMetaObject::invokeMethod(object, slot));
}

} // namespace

class IdleDetectorTest : public QObject
{
    Q_OBJECT

private slots:
    void inactivityStartsOnlyPastTheThreshold()
    {
        FakeSources facts;
        IdleDetector detector(facts.sources());
        QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);

        facts.idle = 900000; // exactly 900 s: not yet idle
        tick(&detector, "service");
        QCOMPARE(detector.state(), IdleDetector::NotIdle);
        QCOMPARE(spy.count(), 0);

        facts.idle = 901000;
        // The expected line must be announced before the tick that logs it. QtTest also fails the
        // test if the line never comes, so this checks the wording as well.
        QTest::ignoreMessage(QtDebugMsg, "IdleDetector state changed to:  \"Inactivity\"");
        tick(&detector, "service");
        QCOMPARE(detector.state(), IdleDetector::Inactivity);
        QVERIFY(detector.isIdle());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);

        // An unchanged tick neither signals nor logs.
        MessageRecorder recorder;
        // The recorder was made after the first change, so its empty list speaks for this tick
        // alone.
        facts.idle = 902000;
        tick(&detector, "service");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(recorder.texts(), QStringList());
    }

    void statePriority_data()
    {
        // The first three columns switch the rules, the next three give the facts, and the last
        // three say which state must win and which sources may be asked on the way to it.
        QTest::addColumn<bool>("inactivityEnabled");
        QTest::addColumn<bool>("saverEnabled");
        QTest::addColumn<bool>("lockEnabled");
        QTest::addColumn<bool>("noInput");
        QTest::addColumn<bool>("saverRunning");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("saverAsked");
        QTest::addColumn<bool>("lockAsked");

        QTest::newRow("inactivity wins over saver and lock")
            << true << true << true << true << true << true << int(IdleDetector::Inactivity)
            << false << false;
        // All rules are on, but there was recent input, so the saver is asked and decides. The
        // lock is not asked, because a rule further down is reached only when those before it do
        // not apply.
        QTest::newRow("saver wins over lock") << true << true << true << false << true << true
                                              << int(IdleDetector::ScreenSaver) << true << false;
        QTest::newRow("lock alone") << true << true << true << false << false << true
                                    << int(IdleDetector::SystemLocked) << true << true;
        QTest::newRow("disabled inactivity lets the lock through")
            << false << false << true << true << false << true << int(IdleDetector::SystemLocked)
            << false << true;
        // Saver and lock are both true here, yet with their rules off they neither count nor get
        // queried.
        QTest::newRow("disabled rules are not asked")
            << true << false << false << false << true << true << int(IdleDetector::NotIdle)
            << false << false;
    }
    void statePriority()
    {
        QFETCH(bool, inactivityEnabled);
        QFETCH(bool, saverEnabled);
        QFETCH(bool, lockEnabled);
        QFETCH(bool, noInput);
        QFETCH(bool, saverRunning);
        QFETCH(bool, locked);
        QFETCH(int, expected);
        QFETCH(bool, saverAsked);
        QFETCH(bool, lockAsked);

        FakeSources facts;
        // One hour without input is past the threshold, which this test leaves at its default.
        facts.idle = noInput ? 3600000 : 0;
        facts.saverRunning = saverRunning;
        facts.locked = locked;
        IdleDetector detector(facts.sources());
        detector.setInactivityDetectionEnabled(inactivityEnabled);
        detector.setScreenSaverDetectionEnabled(saverEnabled);
        detector.setSystemLockDetectionEnabled(lockEnabled);
        // Announced only for rows that change state: a detector that stays NotIdle logs nothing,
        // and an announced line that never comes would fail the row.
        if (expected != IdleDetector::NotIdle)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("IdleDetector state changed to:"));
        tick(&detector, "service");

        QCOMPARE(int(detector.state()), expected);
        QCOMPARE(facts.saverAsked > 0, saverAsked);
        QCOMPARE(facts.lockAsked > 0, lockAsked);
    }

    void everyChangeSignalsOnce()
    {
        FakeSources facts;
        IdleDetector detector(facts.sources());
        detector.setSystemLockDetectionEnabled(true);
        // With 60 s as the threshold, the 61000 ms below is just past it.
        detector.setInactivityThresholdSeconds(60);
        QSignalSpy spy(&detector, &IdleDetector::idleStateChanged);
        // Each call swallows one line, so three changes need three calls.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("IdleDetector state changed to:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("IdleDetector state changed to:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("IdleDetector state changed to:"));

        facts.idle = 61000;
        tick(&detector, "service"); // Inactivity
        // The idle time has to fall back to 0, or inactivity would win over the lock and the state
        // would not change.
        facts.idle = 0;
        facts.locked = true;
        tick(&detector, "service"); // SystemLocked: idle to idle signals again
        QCOMPARE(detector.stateName(), QStringLiteral("SystemLocked"));
        detector.setSystemLockDetectionEnabled(false);
        tick(&detector, "service"); // the disabled rule drops at the next tick
        QCOMPARE(detector.state(), IdleDetector::NotIdle);

        // The three changes are NotIdle to Inactivity (true), Inactivity to SystemLocked (true)
        // and SystemLocked to NotIdle (false).
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
        QCOMPARE(spy.at(2).at(0).toBool(), false);
    }

    void inputObserverCountsOnlyInputAfterItsCreation()
    {
        // The monotonic clock starts at 50000, and an idle time of 40000 puts the last system
        // input at 10000, before the observer exists.
        ManualClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC), 50000);
        std::optional<qint64> systemIdle = 40000; // the last input was long before
        UserInputObserver observer([&] { return systemIdle; });

        clock.setMonotonic(53000);
        // 53000 - 43000 is still 10000, so no new input has happened and the count runs from
        // creation: 53000 - 50000 = 3000.
        systemIdle = 43000;
        tick(&observer, "service");
        QCOMPARE(observer.idleMilliseconds(), 3000); // from creation, not from 10000

        // Input 200 ms after the previous tick is seen at the next tick.
        clock.setMonotonic(54000);
        // 54000 - 800 = 53200, which is later than the creation at 50000 and so becomes the last
        // input.
        systemIdle = 800;
        tick(&observer, "service");
        QCOMPARE(observer.idleMilliseconds(), 800);

        // The same input seen again with a little jitter does not move it.
        clock.setMonotonic(55000);
        // 55000 - 1790 = 53210, only 10 ms after the known input at 53200. The observer keeps
        // 53200 and reports 1800, not 1790.
        systemIdle = 1790;
        tick(&observer, "service");
        QCOMPARE(observer.idleMilliseconds(), 1800);

        // Without an answer from the system, time just runs on.
        systemIdle.reset();
        // The last input stays at 53200, so 56000 - 53200 = 2800.
        clock.setMonotonic(56000);
        tick(&observer, "service");
        QCOMPARE(observer.idleMilliseconds(), 2800);
    }

    void inputObserverSeesTheProgramsOwnInput()
    {
        ManualClock clock;
        // With an empty callable, only events inside the program can reset the count.
        UserInputObserver observer({});
        clock.advance(8000);
        QCOMPARE(observer.idleMilliseconds(), 8000);

        QObject receiver;
        QEvent key(QEvent::KeyPress);
        // The receiver has no link to the observer, so key events must be noticed for the whole
        // application. sendEvent() delivers at once, and no event loop is needed.
        QCoreApplication::sendEvent(&receiver, &key);
        QCOMPARE(observer.idleMilliseconds(), 0);
    }

    void screenSaverObserverSignalsChanges()
    {
        bool running = false;
        ScreenSaverObserver observer([&] { return running; });
        QSignalSpy started(&observer, &ScreenSaverObserver::screenSaverStarted);
        QSignalSpy stopped(&observer, &ScreenSaverObserver::screenSaverStopped);

        // A first tick with the saver off must not count as a stop; the final counts of one would
        // show it.
        tick(&observer, "checkScreenSaverRunning");
        running = true;
        tick(&observer, "checkScreenSaverRunning");
        tick(&observer, "checkScreenSaverRunning");
        QVERIFY(observer.isScreenSaverRunning());
        running = false;
        tick(&observer, "checkScreenSaverRunning");

        QCOMPARE(started.count(), 1);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!observer.isScreenSaverRunning());
    }

    // Without a platform layer linked (this test links none), only the
    // program's own input counts, and there is no saver and no lock.
    void withoutAPlatformNothingButOwnInput()
    {
        // The checks below rest on this: with a platform layer, the real state of the machine
        // would leak in.
        QVERIFY(!qtaux_core_impl::idlePlatform());
        QVERIFY(!ScreenSaverObserver::instance()->isScreenSaverRunning());
        QVERIFY(!UserSessionObserver::instance()->isLocked());
        ManualClock clock;
        UserInputObserver* input = UserInputObserver::instance();
        // Marks the present moment of the manual clock as the last input, so the 5000 below does
        // not depend on when the shared instance was made.
        input->noteInput();
        clock.advance(5000);
        QVERIFY(QMetaObject::invokeMethod(input, "service"));
        QCOMPARE(input->idleMilliseconds(), 5000);
    }
};

QTEST_GUILESS_MAIN(IdleDetectorTest)
#include "tst_idle_detector.moc"
