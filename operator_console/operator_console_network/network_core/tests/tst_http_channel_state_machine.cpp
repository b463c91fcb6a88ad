/*
 * Checks the HTTP channel's state machine by itself, without a network: which transitions count as
 * valid, how long each state may last, and what a timeout leads to. Shared helpers from the
 * support header drive a machine along a path and compare its state, log text and remaining time.
 * Timeouts are fired by calling the slot by name, so limits of up to 300000 ms cost no waiting. A
 * transition outside the table is logged as invalid but still made, and the data rows rely on
 * that.
 */
#include "impl/http_channel_state_machine.h"

#include "message_recorder.h"
#include "state_machine_test_support.h"

#include "value_printers.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using network_core_impl::HttpChannelStateMachine;

// Lets the state type be stored in a QVariant, which the data columns below need.
Q_DECLARE_METATYPE(HttpChannelState)

namespace {

using State = HttpChannelState;

// Fills in the two texts this machine logs, so that a test names just the states and whether the
// move is valid. It must be called before the transition it expects.
void expectTransitionLog(const HttpChannelState& from, const HttpChannelState& to, bool valid)
{
    expectTransitionLog("HTTP channel transition", "Invalid HTTP channel transition", from, to,
                        valid);
}

} // namespace

class HttpChannelStateMachineTest : public QObject
{
    Q_OBJECT

private slots:
    void startsIdleWithoutTimer()
    {
        HttpChannelStateMachine machine;
        QCOMPARE(machine.state(), State(State::Idle));
        QCOMPARE(machine.history(), QList<HttpChannelState>{State::Idle});
        // -1 stands for no timeout running. The history is not empty at this point: it already
        // holds the initial Idle.
        QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
    }

    // Each row lists all the states that may validly follow one state; a target missing from the
    // list is expected to be invalid. Changing the machine's table means changing the row here.
    void transitionTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("allowed");
        QTest::newRow("Idle") << int(State::Idle) << QList<int>{State::StreamStart};
        QTest::newRow("StreamStart")
            << int(State::StreamStart)
            << QList<int>{State::Stream, State::StreamAndPoll, State::Poll};
        QTest::newRow("Stream") << int(State::Stream)
                                << QList<int>{State::Idle, State::StreamStart, State::Poll};
        QTest::newRow("StreamAndPoll")
            << int(State::StreamAndPoll) << QList<int>{State::Stream, State::Poll};
        QTest::newRow("Poll") << int(State::Poll) << QList<int>{State::StreamStart, State::Fail};
        QTest::newRow("Fail") << int(State::Fail) << QList<int>{State::Idle, State::StreamStart};
    }
    void transitionTable()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, allowed);
        // 6 is the number of states, one for each row above. A new state needs a row of its own
        // and a higher count.
        verifyTransitionRow<HttpChannelStateMachine, State>(from, allowed, 6);
    }

    void transitionFromOutsideTheValues_data()
    {
        QTest::addColumn<int>("from");
        // -1 and 6 lie directly beside the six known values, where an index check that is off by
        // one would show.
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("large") << 1000;
    }
    void transitionFromOutsideTheValues()
    {
        QFETCH(int, from);
        verifyTransitionFromOutsideTheValues<HttpChannelStateMachine, State>(from);
    }

    // The path is walked first and the move to the target state is then checked. The last column
    // is the time limit of the state entered, with -1 for a state that has none.
    void transition_data()
    {
        QTest::addColumn<QList<HttpChannelState>>("path");
        QTest::addColumn<HttpChannelState>("to");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("ttlMillis");
        QTest::newRow("open") << QList<HttpChannelState>{} << State(State::StreamStart) << true
                              << 2000;
        QTest::newRow("stream proved alive") << QList<HttpChannelState>{State::StreamStart}
                                             << State(State::Stream) << true << 300000;
        // This move is not in the table, yet StreamAndPoll is entered with its usual limit of 8000
        // ms.
        QTest::newRow("stream to stream and poll")
            << QList<HttpChannelState>{State::StreamStart, State::Stream}
            << State(State::StreamAndPoll) << false << 8000;
        // The channel can be stopped at any moment, so a move to Idle must take effect even when
        // it is logged as invalid; the running timeout ends with it.
        QTest::newRow("stop while polling")
            << QList<HttpChannelState>{State::StreamStart, State::Poll} << State(State::Idle)
            << false << -1;
        QTest::newRow("poll fails") << QList<HttpChannelState>{State::StreamStart, State::Poll}
                                    << State(State::Fail) << true << -1;
    }
    void transition()
    {
        QFETCH(QList<HttpChannelState>, path);
        QFETCH(HttpChannelState, to);
        QFETCH(bool, valid);
        QFETCH(int, ttlMillis);

        HttpChannelStateMachine machine;
        driveThrough(machine, path);
        verifyTransition(machine, to, valid, ttlMillis, "HTTP channel transition",
                         "Invalid HTTP channel transition");
    }

    // A stream start that nobody answers falls back to polling and then tries
    // the stream again.
    void unansweredStreamStartCycles()
    {
        HttpChannelStateMachine machine;
        driveThrough(machine, QList<HttpChannelState>{State::StreamStart});
        QSignalSpy transited(&machine, &HttpChannelStateMachine::stateTransited);
        // Each pair is the state a timeout leads to and that state's own limit. The last pair
        // closes the circle, back in StreamStart with 2000 ms.
        const QList<QPair<HttpChannelState, int>> expected{
            {State::StreamAndPoll, 8000}, {State::Poll, 120000}, {State::StreamStart, 2000}};
        HttpChannelState from = machine.state();
        for (const auto& [next, ttlMillis] : expected) {
            expectTransitionLog(from, next, true);
            QVERIFY(QMetaObject::invokeMethod(&machine, "onStateTimeout"));
            QCOMPARE(machine.state(), next);
            verifyFreshTimeout(machine.stateTimeoutRemainingMillis(), ttlMillis);
            // The log names both ends of a move, so the state just reached becomes the starting
            // point of the next expected message.
            from = next;
        }
        QCOMPARE(transited.count(), 3);
    }

    // A stream that has been proved alive and then goes quiet is opened again directly, without a
    // spell of polling first.
    void quietStreamRestarts()
    {
        HttpChannelStateMachine machine;
        driveThrough(machine, QList<HttpChannelState>{State::StreamStart, State::Stream});
        expectTransitionLog(State::Stream, State::StreamStart, true);
        QVERIFY(QMetaObject::invokeMethod(&machine, "onStateTimeout"));
        QCOMPARE(machine.state(), State(State::StreamStart));
    }

    // Idle and Fail have no time limit. A timeout that reaches them anyway must leave no trace: no
    // log, no signal, no history entry and no timer.
    void timeoutInStateWithoutOne_data()
    {
        QTest::addColumn<QList<HttpChannelState>>("path");
        QTest::newRow("idle") << QList<HttpChannelState>{};
        QTest::newRow("fail") << QList<HttpChannelState>{State::StreamStart, State::Poll,
                                                         State::Fail};
    }
    void timeoutInStateWithoutOne()
    {
        QFETCH(QList<HttpChannelState>, path);
        HttpChannelStateMachine machine;
        driveThrough(machine, path);
        const QList<HttpChannelState> history = machine.history();
        QSignalSpy transited(&machine, &HttpChannelStateMachine::stateTransited);
        // Created after the path has been driven, so that it counts nothing but what the timeout
        // itself logs.
        MessageRecorder messages;
        QVERIFY(QMetaObject::invokeMethod(&machine, "onStateTimeout"));
        QCOMPARE(messages.count(), 0);
        QCOMPARE(transited.count(), 0);
        QCOMPARE(machine.history(), history);
        QCOMPARE(machine.stateTimeoutRemainingMillis(), -1);
    }

    void historyKeepsTheLast256()
    {
        HttpChannelStateMachine machine;
        QList<HttpChannelState> all{machine.state()};
        // Every step of this cycle is in the table, as is the first one from Idle, so no invalid
        // transition is logged on the way.
        const QList<HttpChannelState> cycle{State::StreamStart, State::StreamAndPoll, State::Poll};
        // Keeps 300 debug lines out of the test output; the empty rules after the loop lift the
        // filter again.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        for (int i = 0; i < 300; ++i) {
            all.append(cycle.at(i % cycle.size()));
            machine.setState(all.last());
        }
        QLoggingCategory::setFilterRules(QString());
        // The initial Idle and 300 moves make 301 entries. The oldest 45 are dropped and 256
        // remain.
        QCOMPARE(machine.history(), all.mid(45));
    }

    // A listener changes the state while the signal for the previous change is still being
    // delivered. The inner move must finish completely, and the outer one must not undo it
    // afterwards.
    void nestedTransitionCompletesFirst()
    {
        HttpChannelStateMachine machine;
        QList<HttpChannelState> seen;
        connect(&machine, &HttpChannelStateMachine::stateTransited, this, [&] {
            seen << machine.state();
            if (machine.state() == State::StreamStart)
                machine.setState(State::Stream);
            seen << machine.state();
        });
        expectTransitionLog(State::Idle, State::StreamStart, true);
        expectTransitionLog(State::StreamStart, State::Stream, true);
        machine.setState(State::StreamStart);
        // The outer call notes StreamStart and sets Stream. The inner call then notes Stream
        // twice, and the outer one, on resuming, notes Stream as well.
        QCOMPARE(seen, (QList<HttpChannelState>{State::StreamStart, State::Stream, State::Stream,
                                                State::Stream}));
        // Stream's 300000 ms must still be running. If the outer move started its own timer after
        // the signal, at most 2000 ms would be left.
        QVERIFY(machine.stateTimeoutRemainingMillis() > 299000);
    }
};

QTEST_GUILESS_MAIN(HttpChannelStateMachineTest)

#include "tst_http_channel_state_machine.moc"
