#pragma once

#include "message_recorder.h"

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QTest>

// Drives a machine through states, dropping the logs of invalid steps.
template <typename Machine, typename State>
void driveThrough(Machine& machine, const QList<State>& states)
{
    SilentMessages silent;
    for (const State& state : states)
        machine.setState(state);
}

// Expects "<logText> from A to B" at debug level and, for a transition outside
// the table, "<invalidLogText> from A to B" at critical level.
template <typename State>
void expectTransitionLog(const char* logText, const char* invalidLogText, const State& from,
                         const State& to, bool valid)
{
    const QString fromTo =
        QLatin1String(" from ") + from.name() + QLatin1String(" to ") + to.name();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QLatin1String(logText) + fromTo));
    if (!valid)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QLatin1String(invalidLogText) + fromTo));
}

// The remaining time of a state time-out of timeoutMillis started just now;
// -1 for a state without one.
inline void verifyFreshTimeout(int remainingMillis, qint64 timeoutMillis)
{
    if (timeoutMillis < 0)
        QCOMPARE(remainingMillis, -1);
    else
        QVERIFY2(remainingMillis > timeoutMillis - 1000 && remainingMillis <= timeoutMillis,
                 qPrintable(QString::number(remainingMillis)));
}

// One setState: its log lines, one stateTransited(), the new state on top of
// the history and its time-out running.
template <typename Machine, typename State>
void verifyTransition(Machine& machine, const State& to, bool valid, qint64 timeoutMillis,
                      const char* logText, const char* invalidLogText)
{
    const State from = machine.state();
    const qsizetype historySize = machine.history().size();
    QCOMPARE(Machine::isValidTransition(from, to), valid);
    QSignalSpy transited(&machine, &Machine::stateTransited);
    MessageRecorder messages;
    expectTransitionLog(logText, invalidLogText, from, to, valid);

    machine.setState(to);

    QCOMPARE(messages.count(), valid ? 1 : 2);
    QCOMPARE(transited.count(), 1);
    QCOMPARE(machine.state(), to);
    QCOMPARE(machine.history().size(), qMin<qsizetype>(historySize + 1, 256));
    QCOMPARE(machine.history().at(machine.history().size() - 2), from);
    verifyFreshTimeout(machine.stateTimeoutRemainingMillis(), timeoutMillis);
}

// One row of a machine's transition table: from `from`, exactly the states of
// `allowed` are valid next states; a next state outside the values is never
// valid. The check itself logs nothing.
template <typename Machine, typename State>
void verifyTransitionRow(int from, const QList<int>& allowed, int valueCount)
{
    MessageRecorder messages;
    for (int to = -1; to <= valueCount; ++to) {
        const bool valid = Machine::isValidTransition(State(typename State::Value(from)),
                                                      State(typename State::Value(to)));
        QVERIFY2(valid == allowed.contains(to), qPrintable(QStringLiteral("to %1").arg(to)));
    }
    QCOMPARE(messages.count(), 0);
}

// A current state outside the values: no next state is valid, and the check
// logs "Unhandled case:" with the number.
template <typename Machine, typename State>
void verifyTransitionFromOutsideTheValues(int from)
{
    const QByteArray line = "Unhandled case: " + QByteArray::number(from);
    QTest::ignoreMessage(QtCriticalMsg, line.constData());
    QVERIFY(!Machine::isValidTransition(State(typename State::Value(from)), State()));
}
