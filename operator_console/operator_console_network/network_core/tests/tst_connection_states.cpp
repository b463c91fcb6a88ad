/*
 * Checks the two connection state types: conversion from and to int, printed names, and the
 * predicates that group the states. Valid numbers must pass through without a log message. Numbers
 * outside the range take two different paths: fromInt() logs and falls back to a resting state,
 * while a value cast straight into the enum is kept and satisfies no predicate. The tests hold
 * each number fixed, so reordering the enum values breaks them.
 */
#include "http_channel_state.h"
#include "network_state.h"

#include "message_recorder.h"

#include "value_printers.h"

#include <QTest>

#include <climits>

class ConnectionStatesTest : public QObject
{
    Q_OBJECT

private slots:
    void networkStatePredicates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("online");
        // Offline and online are not opposites: states 2 to 4, on the way to a login, are neither.
        // Code that needs "not online" must not ask isOffline() instead.
        QTest::newRow("0") << 0 << "SteadyOffline" << true << false;
        QTest::newRow("1") << 1 << "TemporaryFailureOffline" << true << false;
        QTest::newRow("2") << 2 << "GettingChatWebConfig" << false << false;
        QTest::newRow("3") << 3 << "Connecting" << false << false;
        QTest::newRow("4") << 4 << "Authenticating" << false << false;
        QTest::newRow("5") << 5 << "LoggedIn" << false << true;
        // Reconnecting still counts as online, although the state differs from LoggedIn.
        QTest::newRow("6") << 6 << "Reconnecting" << false << true;
    }
    void networkStatePredicates()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(bool, offline);
        QFETCH(bool, online);
        // Set up before the conversion so that a message from any of the calls below is counted; a
        // valid value must log nothing.
        MessageRecorder messages;
        const NetworkState state = NetworkState::fromInt(value);
        QCOMPARE(state.toInt(), value);
        QCOMPARE(state, NetworkState(NetworkState::Value(value)));
        QCOMPARE(state.name(), name);
        QCOMPARE(state.isOffline(), offline);
        QCOMPARE(state.isOnline(), online);
        QCOMPARE(messages.count(), 0);
    }

    void httpChannelStatePredicates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("polling");
        QTest::newRow("0") << 0 << "Idle" << false << false << false;
        QTest::newRow("1") << 1 << "StreamStart" << true << true << false;
        QTest::newRow("2") << 2 << "Stream" << true << true << false;
        // The one state in which streaming and polling hold together. In each row, active equals
        // streaming or polling.
        QTest::newRow("3") << 3 << "StreamAndPoll" << true << true << true;
        QTest::newRow("4") << 4 << "Poll" << true << false << true;
        QTest::newRow("5") << 5 << "Fail" << false << false << false;
    }
    void httpChannelStatePredicates()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(bool, active);
        QFETCH(bool, streaming);
        QFETCH(bool, polling);
        MessageRecorder messages;
        const HttpChannelState state = HttpChannelState::fromInt(value);
        QCOMPARE(state.toInt(), value);
        QCOMPARE(state, HttpChannelState(HttpChannelState::Value(value)));
        QCOMPARE(state.name(), name);
        QCOMPARE(state.isActive(), active);
        QCOMPARE(state.isStreaming(), streaming);
        QCOMPARE(state.isPolling(), polling);
        QCOMPARE(messages.count(), 0);
    }

    // The rows serve both types, so they hold numbers invalid for each. 6 is left out because it
    // is a valid NetworkState, although HttpChannelState ends at 5.
    void outOfRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("logLine");
        QTest::newRow("-1") << -1 << QByteArray("Unhandled case: -1");
        QTest::newRow("7") << 7 << QByteArray("Unhandled case: 7");
        QTest::newRow("9") << 9 << QByteArray("Unhandled case: 9");
        QTest::newRow("INT_MIN") << INT_MIN << QByteArray("Unhandled case: -2147483648");
        QTest::newRow("INT_MAX") << INT_MAX << QByteArray("Unhandled case: 2147483647");
    }
    void outOfRange()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, logLine);
        MessageRecorder messages;

        // One registration covers one message, so it is repeated before each of the four calls.
        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        QCOMPARE(NetworkState::fromInt(value), NetworkState(NetworkState::SteadyOffline));

        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        QCOMPARE(HttpChannelState::fromInt(value), HttpChannelState(HttpChannelState::Idle));

        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        // The constructor does not correct the value, so name() has no name to give: it logs and
        // returns the number as text, "7" for 7.
        QCOMPARE(NetworkState(NetworkState::Value(value)).name(), QString::number(value));

        QTest::ignoreMessage(QtCriticalMsg, logLine.constData());
        QCOMPARE(HttpChannelState(HttpChannelState::Value(value)).name(), QString::number(value));

        // Exactly one message per call. The recorder counts messages even when they were announced
        // with ignoreMessage.
        QCOMPARE(messages.count(), 4);
    }

    // The casts go round fromInt() and its fallback, so the raw 9 and -1 reach the predicates. An
    // unknown network state is therefore not offline either.
    void outOfRangeValuesSatisfyNoPredicate()
    {
        const NetworkState network(NetworkState::Value(9));
        QVERIFY(!network.isOffline());
        QVERIFY(!network.isOnline());
        const HttpChannelState channel(HttpChannelState::Value(-1));
        QVERIFY(!channel.isActive());
        QVERIFY(!channel.isStreaming());
        QVERIFY(!channel.isPolling());
    }
};

QTEST_GUILESS_MAIN(ConnectionStatesTest)
#include "tst_connection_states.moc"
