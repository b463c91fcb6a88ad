/*
 * Drives the state machine of the connection through its transitions and checks the state, the
 * history, the time-out and the log messages that result. Most tests first bring a new machine to
 * a starting state along a path of transitions, then make one more by setState() or by the
 * time-out, and look at what it left behind. Expected log messages are announced before the call
 * that causes them. Time-outs of 15 and 60 seconds are never waited for: the tests invoke the
 * handler or the timer's signal by name and read the remaining time.
 */
#include "impl/network_state_machine.h"

#include "message_recorder.h"
#include "state_machine_test_support.h"

#include "value_printers.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

using network_core_impl::NetworkStateMachine;

// Lets NetworkState be a column of test data, which travels through the meta-type system. The
// macro specializes a template and so has to stand outside the namespaces.
Q_DECLARE_METATYPE(NetworkState)

namespace {

using NetState = NetworkState;

// Adds the two message texts of this machine and passes on to the shared helper of the same name,
// which the five arguments select.
void expectTransitionLog(const NetworkState& from, const NetworkState& to, bool valid)
{
    expectTransitionLog("Network state transition", "Invalid network state transition", from, to,
                        valid);
}

// Runs the time-out handler at once instead of after its seconds. A failing QVERIFY leaves just
// this helper, so the calling test goes on, though it is marked as failed.
void invokeTimeout(NetworkStateMachine& machine)
{
    QVERIFY(QMetaObject::invokeMethod(&machine, "onStateTimeout"));
}

} // namespace

class NetworkStateMachineTest : public QObject
{
    Q_OBJECT

private slots:
    void startsSteadyOfflineWithoutTimer()
    {
        NetworkStateMachine machine;
        // QCOMPARE wants the same type on both sides, so the bare enumerator is wrapped in the
        // state class.
        QCOMPARE(machine.state(), NetState(NetState::SteadyOffline));
        QCOMPARE(machine.history(), QList<NetworkState>{NetState::SteadyOffline});
        // -1 stands for no time-out running, as opposed to 0 milliseconds left.
        QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
    }

    void historyKeepsTheLast256()
    {
        NetworkStateMachine machine;
        QList<NetworkState> all{machine.state()};
        // A walk through valid transitions that does not repeat with a short
        // period, so an entry off by one position cannot pass.
        quint32 seed = 12345;
        // Mutes the debug output of the default category during the walk, so that the recorder's
        // count of 0 below speaks for all other messages. No check stands between here and the
        // reset, so an early return cannot leave the filter in place for later tests.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        MessageRecorder messages;
        for (int i = 1; i <= 300; ++i) {
            // Collects the states that may follow the latest one. From SteadyOffline that is
            // GettingChatWebConfig alone, so the first step is fixed whatever the seed.
            QList<NetworkState> allowed;
            for (int to = NetState::SteadyOffline; to <= NetState::Reconnecting; ++to) {
                if (NetworkStateMachine::isValidTransition(all.last(), NetState::fromInt(to)))
                    allowed.append(NetState::fromInt(to));
            }
            // A linear congruential generator whose unsigned arithmetic wraps at 32 bits. The
            // index is taken from the upper half because the low bits of such a generator repeat
            // after a short period.
            seed = seed * 1103515245u + 12345u;
            all.append(allowed.at((seed >> 16) % allowed.size()));
            machine.setState(all.last());
        }
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(messages.count(), 0);
        QCOMPARE(machine.history().size(), 256);
        // The start state and 300 transitions make 301 entries, of which the last 256 are kept:
        // 301 - 256 = 45, so the oldest one left is entry 45.
        QCOMPARE(machine.history(), all.mid(45));
        QCOMPARE(machine.history().constFirst(), all.at(45));
        QCOMPARE(machine.state(), all.last());
        // Positions count back from the newest entry, number 300: position 255 is entry 45 and
        // position 1 is entry 299.
        QCOMPARE(machine.stateAt(255), all.at(45));
        QCOMPARE(machine.stateAt(1), all.at(299));
    }

    void stateAtOutsideHistory_data()
    {
        QTest::addColumn<int>("transitions");
        QTest::addColumn<int>("historyPos");
        // A new machine has one history entry, at position 0, so position 1 is already outside.
        QTest::newRow("one back on a new machine") << 0 << 1;
        QTest::newRow("negative") << 0 << -1;
        // Two transitions make three entries, at positions 0 to 2, so 3 is the first position
        // outside.
        QTest::newRow("just past the oldest") << 2 << 3;
    }
    void stateAtOutsideHistory()
    {
        QFETCH(int, transitions);
        QFETCH(int, historyPos);
        NetworkStateMachine machine;
        // Takes the first 0 or 2 steps of the path, as the row asks; with 0 the machine stays as
        // constructed.
        driveThrough(machine,
                     QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting}.mid(
                         0, transitions));
        // Has to come before the call. The test also fails if this exact message is not logged, so
        // the report of the bad position is checked along with the returned state.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("Wrong historyPos: %1").arg(historyPos)));
        QCOMPARE(machine.stateAt(historyPos), NetState(NetState::SteadyOffline));
    }

    void stateAtWalksBack()
    {
        NetworkStateMachine machine;
        driveThrough(machine,
                     QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting});
        // Created after the path has been driven, so it records the lookups alone.
        MessageRecorder messages;
        QCOMPARE(machine.stateAt(0), NetState(NetState::Connecting));
        QCOMPARE(machine.stateAt(1), NetState(NetState::GettingChatWebConfig));
        QCOMPARE(machine.stateAt(2), NetState(NetState::SteadyOffline));
        QCOMPARE(messages.count(), 0);
    }

    // Lists for each state the states that may follow it. Connecting is the one state that may
    // follow itself, and Reconnecting is in none of the lists, so entering it is always reported
    // as invalid.
    void transitionTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("allowed");
        QTest::newRow("SteadyOffline")
            << int(NetState::SteadyOffline) << QList<int>{NetState::GettingChatWebConfig};
        QTest::newRow("TemporaryFailureOffline")
            << int(NetState::TemporaryFailureOffline)
            << QList<int>{NetState::SteadyOffline, NetState::GettingChatWebConfig};
        QTest::newRow("GettingChatWebConfig")
            << int(NetState::GettingChatWebConfig)
            << QList<int>{NetState::SteadyOffline, NetState::TemporaryFailureOffline,
                          NetState::Connecting};
        QTest::newRow("Connecting")
            << int(NetState::Connecting)
            << QList<int>{NetState::SteadyOffline, NetState::TemporaryFailureOffline,
                          NetState::GettingChatWebConfig, NetState::Connecting,
                          NetState::Authenticating};
        QTest::newRow("Authenticating")
            << int(NetState::Authenticating)
            << QList<int>{NetState::SteadyOffline, NetState::TemporaryFailureOffline,
                          NetState::GettingChatWebConfig, NetState::LoggedIn};
        QTest::newRow("LoggedIn") << int(NetState::LoggedIn)
                                  << QList<int>{NetState::SteadyOffline,
                                                NetState::GettingChatWebConfig,
                                                NetState::Authenticating};
        QTest::newRow("Reconnecting")
            << int(NetState::Reconnecting)
            << QList<int>{NetState::SteadyOffline, NetState::TemporaryFailureOffline,
                          NetState::Authenticating, NetState::LoggedIn};
    }
    void transitionTable()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, allowed);
        // The states have the values 0 to 6, which makes 7 of them, one for each row above.
        verifyTransitionRow<NetworkStateMachine, NetState>(from, allowed, 7);
    }

    void transitionFromOutsideTheValues_data()
    {
        QTest::addColumn<int>("from");
        // The values -1 and 7 lie directly below and above the range of states, where a wrong
        // bound would show.
        QTest::newRow("-1") << -1;
        QTest::newRow("7") << 7;
        QTest::newRow("large") << 1000;
    }
    void transitionFromOutsideTheValues()
    {
        QFETCH(int, from);
        verifyTransitionFromOutsideTheValues<NetworkStateMachine, NetState>(from);
    }

    void transition_data()
    {
        QTest::addColumn<QList<NetworkState>>("path");
        QTest::addColumn<NetworkState>("to");
        QTest::addColumn<bool>("valid");
        // The time-out expected in the new state, with -1 for a state that has none.
        QTest::addColumn<int>("timeoutSeconds");

        // The whole way to LoggedIn. Its first three steps, taken with mid(0, 3), end in
        // Authenticating.
        const QList<NetworkState> loggedIn{NetState::GettingChatWebConfig, NetState::Connecting,
                                           NetState::Authenticating, NetState::LoggedIn};
        QTest::newRow("connect") << QList<NetworkState>{}
                                 << NetState(NetState::GettingChatWebConfig) << true << 15;
        QTest::newRow("connecting again restarts")
            << QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting}
            << NetState(NetState::Connecting) << true << 15;
        QTest::newRow("log in") << loggedIn.mid(0, 3) << NetState(NetState::LoggedIn) << true << -1;
        QTest::newRow("logged in to reconnecting")
            << loggedIn << NetState(NetState::Reconnecting) << false << -1;
        // An invalid transition is reported but still carried out: the machine is expected to run
        // the 60 seconds of TemporaryFailureOffline.
        QTest::newRow("steady to temporary failure")
            << QList<NetworkState>{} << NetState(NetState::TemporaryFailureOffline) << false << 60;
        // The path itself contains the invalid step from LoggedIn to Reconnecting; the step under
        // test, back to LoggedIn, is valid.
        QTest::newRow("reconnecting back to logged in")
            << loggedIn + QList<NetworkState>{NetState::Reconnecting}
            << NetState(NetState::LoggedIn) << true << -1;
        // Staying in the same state is not valid in itself; of the states, just Connecting allows
        // it.
        QTest::newRow("steady to steady")
            << QList<NetworkState>{} << NetState(NetState::SteadyOffline) << false << -1;
        QTest::newRow("authenticating to connecting")
            << loggedIn.mid(0, 3) << NetState(NetState::Connecting) << false << 15;
    }
    void transition()
    {
        QFETCH(QList<NetworkState>, path);
        QFETCH(NetworkState, to);
        QFETCH(bool, valid);
        QFETCH(int, timeoutSeconds);

        NetworkStateMachine machine;
        driveThrough(machine, path);
        // Turns seconds into milliseconds, 15 into 15000, but leaves -1 alone, since it is a
        // marker and not a duration.
        verifyTransition(machine, to, valid, timeoutSeconds < 0 ? -1 : timeoutSeconds * 1000,
                         "Network state transition", "Invalid network state transition");
    }

    void sameStateRestartsTheTimeout()
    {
        NetworkStateMachine machine;
        driveThrough(machine,
                     QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting});
        // Lets the running time-out visibly shrink. Without the wait the two readings could be
        // equal, and the last comparison would say nothing about a restart.
        QTest::qWait(60);
        const int before = machine.stateTimeoutRemainingMillis();
        // Asks for 50 of the 60 milliseconds waited, so at most 14950 may be left; the other 10
        // are slack for the timer.
        QVERIFY2(before <= 15000 - 50, qPrintable(QString::number(before)));
        {
            // The block limits the silence to this one transition.
            SilentMessages silent;
            // The current state itself, a reference into the history.
            machine.setState(machine.stateAt(0));
        }
        // The repeated state gets a history entry of its own. Before the call, position 1 held
        // GettingChatWebConfig.
        QCOMPARE(machine.stateAt(1), NetState(NetState::Connecting));
        QVERIFY(machine.stateTimeoutRemainingMillis() > before);
    }

    void timeout_data()
    {
        QTest::addColumn<QList<NetworkState>>("path");
        QTest::addColumn<NetworkState>("next");
        QTest::addColumn<int>("nextTimeoutSeconds");
        // The last column is the time-out of the state that follows, not of the one that ran out.
        QTest::newRow("temporary failure retries")
            << QList<NetworkState>{NetState::GettingChatWebConfig,
                                   NetState::TemporaryFailureOffline}
            << NetState(NetState::GettingChatWebConfig) << 15;
        QTest::newRow("dispatchers too slow") << QList<NetworkState>{NetState::GettingChatWebConfig}
                                              << NetState(NetState::TemporaryFailureOffline) << 60;
        // This time-out leads back into the same state, which therefore has to start its 15
        // seconds afresh.
        QTest::newRow("connecting starts over")
            << QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting}
            << NetState(NetState::Connecting) << 15;
        QTest::newRow("no login answer")
            << QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting,
                                   NetState::Authenticating}
            << NetState(NetState::TemporaryFailureOffline) << 60;
    }
    void timeout()
    {
        QFETCH(QList<NetworkState>, path);
        QFETCH(NetworkState, next);
        QFETCH(int, nextTimeoutSeconds);

        NetworkStateMachine machine;
        driveThrough(machine, path);
        // Attached after the path has been driven, so it counts the transition made by the
        // time-out alone.
        QSignalSpy transited(&machine, &NetworkStateMachine::stateTransited);
        expectTransitionLog(machine.state(), next, true);

        invokeTimeout(machine);

        QCOMPARE(transited.count(), 1);
        QCOMPARE(machine.state(), next);
        // The start state, the path and the transition made by the time-out: a path of 2 steps
        // gives 4 entries.
        QCOMPARE(machine.history().size(), path.size() + 2);
        // Allows one second for the time passed since the transition, so 15 seconds must still
        // show more than 14000 milliseconds.
        QVERIFY(machine.stateTimeoutRemainingMillis() > (nextTimeoutSeconds - 1) * 1000);
    }

    // SteadyOffline and LoggedIn run no time-out, so a call of the handler there must log an error
    // and change nothing.
    void timeoutInStateWithoutOne_data()
    {
        QTest::addColumn<QList<NetworkState>>("path");
        QTest::newRow("steady offline") << QList<NetworkState>{};
        QTest::newRow("logged in")
            << QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting,
                                   NetState::Authenticating, NetState::LoggedIn};
    }
    void timeoutInStateWithoutOne()
    {
        QFETCH(QList<NetworkState>, path);
        NetworkStateMachine machine;
        driveThrough(machine, path);
        // A copy, so that it keeps the old entries even if the call below were to add one.
        const QList<NetworkState> history = machine.history();
        QSignalSpy transited(&machine, &NetworkStateMachine::stateTransited);
        QTest::ignoreMessage(QtCriticalMsg, "Must never enter here");
        invokeTimeout(machine);
        QCOMPARE(transited.count(), 0);
        QCOMPARE(machine.history(), history);
    }

    // The time-out arrives through the timer's own signal, and the transition it
    // causes starts that same timer again.
    void timerSignalDrivesTheTimeout()
    {
        NetworkStateMachine machine;
        driveThrough(machine, QList<NetworkState>{NetState::GettingChatWebConfig});
        // The timer is found as a child object of the machine, so it has to keep the machine as
        // its parent.
        const QList<QTimer*> timers = machine.findChildren<QTimer*>();
        QCOMPARE(timers.size(), 1);
        QTimer* timer = timers.constFirst();
        expectTransitionLog(NetState::GettingChatWebConfig, NetState::TemporaryFailureOffline,
                            true);
        // Stopped first, so that an active timer at the end can only have been started by the
        // transition.
        timer->stop();
        // The signal is private to QTimer and cannot be emitted from outside, but it can be
        // invoked by name.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(machine.state(), NetState(NetState::TemporaryFailureOffline));
        // The same single timer must still be there: the transition restarts it and adds no second
        // one.
        QCOMPARE(machine.findChildren<QTimer*>(), timers);
        QVERIFY(timer->isActive());
        QVERIFY(machine.stateTimeoutRemainingMillis() > 59000);
    }

    void nestedTransitionCompletesFirst()
    {
        NetworkStateMachine machine;
        driveThrough(machine,
                     QList<NetworkState>{NetState::GettingChatWebConfig, NetState::Connecting});
        QStringList calls;
        // Runs inside setState(), so the inner transition starts and ends while the outer one is
        // still notifying its listener.
        connect(&machine, &NetworkStateMachine::stateTransited, this, [&] {
            // Kept in a variable because the nested call changes the machine's state before the
            // "end" entry is written.
            const QString name = machine.state().name();
            calls << QLatin1String("begin ") + name;
            // The condition also ends the nesting: the inner call arrives with
            // TemporaryFailureOffline and makes no further transition.
            if (machine.state() == NetState::Authenticating)
                machine.setState(NetState::TemporaryFailureOffline);
            calls << QLatin1String("end ") + name + QLatin1String(" in ") + machine.state().name();
        });
        expectTransitionLog(NetState::Connecting, NetState::Authenticating, true);
        expectTransitionLog(NetState::Authenticating, NetState::TemporaryFailureOffline, true);

        machine.setState(NetState::Authenticating);

        // The inner pair lies between the outer "begin" and "end", and the outer "end" already
        // sees the inner state. A listener therefore cannot count on the state being the same
        // after it has caused a transition.
        QCOMPARE(calls, (QStringList{"begin Authenticating", "begin TemporaryFailureOffline",
                                     "end TemporaryFailureOffline in TemporaryFailureOffline",
                                     "end Authenticating in TemporaryFailureOffline"}));
        // Skips SteadyOffline and GettingChatWebConfig, the first two entries; the rest shows
        // outer before inner.
        QCOMPARE(machine.history().mid(2),
                 (QList<NetworkState>{NetState::Connecting, NetState::Authenticating,
                                      NetState::TemporaryFailureOffline}));
        // The inner state's time-out is the one that runs.
        QVERIFY(machine.stateTimeoutRemainingMillis() > 59000);
    }

    void outOfRangeState()
    {
        // 9 lies outside the state values 0 to 6, so it reaches the branch for unhandled values.
        const NetworkState bogus(NetworkState::Value(9));
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 9");
        QVERIFY(!NetworkStateMachine::isValidTransition(bogus, NetState::SteadyOffline));
        // An announcement covers one message, so the second call needs its own.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 9");
        QCOMPARE(NetworkStateMachine::stateTimeoutInSeconds(bogus), -1);
    }
};

// The timers and qWait() need an application object with an event loop, but no GUI.
QTEST_GUILESS_MAIN(NetworkStateMachineTest)

#include "tst_network_state_machine.moc"
