#include "args.h"
#include "impl/http_channel.h"
#include "impl/http_command_sender.h"
#include "impl/network_state_machine.h"
#include "impl/network_unit.h"
#include "loopback_network.h"
#include "undelivered_command_handler.h"

#include "manual_clock.h"
#include "message_recorder.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using network_core_impl::NetworkImpl;

namespace {

// The controller's part, as a test states it: rooms that are gone, and what
// was reported.
class RecordingHandler : public UndeliveredCommandHandler
{
public:
    Verdict verdictOnKeptCommand(const UndeliveredCommand& command) override
    {
        if (command.command == QLatin1String("TYPING"))
            return Verdict::Obsolete;
        return goneRooms.contains(command.argsString.section(' ', 0, 0)) ? Verdict::RoomGone
                                                                         : Verdict::Send;
    }
    void onCommandsUndelivered(const QList<UndeliveredCommand>& givenUp,
                               const QList<UndeliveredCommand>& roomGone) override
    {
        ++reports;
        for (const UndeliveredCommand& command : givenUp)
            givenUpTexts << textOf(command);
        for (const UndeliveredCommand& command : roomGone)
            roomGoneTexts << textOf(command);
    }
    static QString textOf(const UndeliveredCommand& command)
    {
        return command.argsString.section(' ', 1);
    }

    QSet<QString> goneRooms;
    int reports = 0;
    QStringList givenUpTexts;
    QStringList roomGoneTexts;
};

Args roomText(int roomId, const QString& text)
{
    Args args;
    args.addInt64(roomId);
    args.add(text);
    return args;
}

// What the server got after its last login, as "room text" (typing as "-").
QStringList commandsAfterLastLogin(const FakeChatServer* server)
{
    const QList<ReceivedFrame> frames = server->receivedFrames();
    QStringList result;
    for (const ReceivedFrame& frame : frames) {
        if (frame.command == QLatin1String("OPLOGIN"))
            result.clear();
        else if (frame.command == QLatin1String("MESSAGE"))
            result << frame.networkString.section(' ', 2);
        else
            result << frame.command;
    }
    return result;
}

} // namespace

// The operator's commands across resets, chat-server moves and slow answers:
// none lost unseen, none out of order.
class TestKeptCommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        QVERIFY(m_loopback.open());
        m_handler = std::make_unique<RecordingHandler>();
        network()->setUndeliveredCommandHandler(m_handler.get());
        connect(network(), &Network::networkEvent, this, &TestKeptCommands::onNetworkEvent);
    }

    void cleanup()
    {
        m_loopback.close();
        m_handler.reset();
        m_clock.reset();
        m_eventNames.clear();
        m_onChatServerEvent = nullptr;
    }

    void keptCommandsAfterTheNextLogin_data()
    {
        QTest::addColumn<QStringList>("goneRooms");
        QTest::addColumn<qint64>("outageMillis");
        QTest::addColumn<int>("givenDuringOutage");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("givenUp");
        QTest::addColumn<QStringList>("roomGone");
        const QStringList all{"12 a", "13 b", "12 c"};
        QTest::newRow("all go, in order")
            << QStringList() << qint64(1000) << 0 << all << QStringList() << QStringList();
        QTest::newRow("a room is gone")
            << QStringList{"13"} << qint64(1000) << 0 << QStringList{"12 a", "12 c"}
            << QStringList() << QStringList{"b"};
        QTest::newRow("waited past the bound")
            << QStringList() << NetworkImpl::keptCommandMaxAgeMillis + 1 << 0 << QStringList()
            << QStringList{"a", "b", "c"} << QStringList();
        QTest::newRow("more than the bound wait")
            << QStringList() << qint64(1000) << NetworkImpl::maxKeptCommands - 3 << QStringList()
            << QStringList{"a"} << QStringList();
    }
    void keptCommandsAfterTheNextLogin()
    {
        QFETCH(QStringList, goneRooms);
        QFETCH(qint64, outageMillis);
        QFETCH(int, givenDuringOutage);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, givenUp);
        QFETCH(QStringList, roomGone);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        m_handler->goneRooms = QSet<QString>(goneRooms.cbegin(), goneRooms.cend());
        logIn();
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        network()->sendCommandToServer("MESSAGE", roomText(13, "b"));
        QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 2);
        const qint64 firstId = server()->receivedFrames().at(1).dataFrameId;

        // The connection starts over: the commands wait for the next login,
        // and so does what the operator gives meanwhile.
        network()->reconnectToChatServer();
        QCOMPARE(network()->keptCommandCount(), 2);
        network()->sendCommandToServer("MESSAGE", roomText(12, "c"));
        network()->sendCommandToServer("TYPING", roomText(12, "x"));
        for (int i = 0; i < givenDuringOutage; ++i)
            network()->sendCommandToServer("MESSAGE", roomText(14, QString::number(i)));
        m_clock->advance(outageMillis);

        server()->setAutoAcknowledge(true);
        logIn();
        // Held until the account's state has loaded: none of them can go yet.
        QCOMPARE(network()->keptCommandCount(),
                 qMin(4 + givenDuringOutage, NetworkImpl::maxKeptCommands));
        QCOMPARE(commandsAfterLastLogin(server()), QStringList());
        server()->sendEvent("EndOperatorConsoleStateLoadingEvent");
        QTRY_COMPARE(network()->keptCommandCount(), 0);
        if (givenDuringOutage > 0) {
            // Beyond the bound the oldest gave way; the newest all go.
            QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 2 + givenDuringOutage);
            sent = commandsAfterLastLogin(server()).mid(0, 2);
            QCOMPARE(sent, (QStringList{"13 b", "12 c"}));
        } else if (!sent.isEmpty()) {
            QTRY_COMPARE(commandsAfterLastLogin(server()), sent);
        }
        // Frames leave in order: once a newer one is in, nothing else is coming.
        network()->sendCommandToServer("MESSAGE", roomText(12, "newer"));
        QTRY_VERIFY(commandsAfterLastLogin(server()).contains("12 newer"));
        if (givenDuringOutage == 0)
            QCOMPARE(commandsAfterLastLogin(server()), sent + QStringList{"12 newer"});
        // A kept command keeps its id, so a server that had it knows the repeat.
        if (sent.value(0) == QLatin1String("12 a")) {
            const QList<ReceivedFrame> frames = server()->receivedFrames();
            QCOMPARE(frames.at(frames.size() - sent.size() - 1).dataFrameId, firstId);
        }
        QCOMPARE(m_handler->givenUpTexts, givenUp);
        QCOMPARE(m_handler->roomGoneTexts, roomGone);
        QCOMPARE(m_handler->reports, givenUp.isEmpty() && roomGone.isEmpty() ? 0 : 1);
    }

    // What the new session gives while the kept commands wait is its own:
    // it goes after them, not judged as a command of the old session.
    void commandsOfTheNewSessionAreNotJudgedOld()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 1);
        network()->reconnectToChatServer();
        server()->setAutoAcknowledge(true);
        logIn();
        network()->sendCommandToServer("TYPING", roomText(12, "x"));
        QCOMPARE(network()->keptCommandCount(), 2);
        server()->sendEvent("EndOperatorConsoleStateLoadingEvent");
        QTRY_COMPARE(commandsAfterLastLogin(server()), (QStringList{"12 a", "TYPING"}));
    }

    void goingOfflineOnPurposeDropsTheKeptCommands()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        network()->reconnectToChatServer();
        QCOMPARE(network()->keptCommandCount(), 1);
        network()->disconnectFromChatServer();
        QCOMPARE(network()->keptCommandCount(), 0);
        QVERIFY(recorder.texts(QtWarningMsg).contains("Undelivered commands dropped: 1"));
        // Named with its room: no room is left to show it in.
        const QStringList named =
            recorder.texts(QtWarningMsg).filter("Undelivered command dropped:");
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().startsWith("Undelivered command dropped: MESSAGE 12 ") &&
                     named.first().endsWith("a"),
                 qPrintable(named.first()));
    }

    // Each chat server numbers its own frames: the ids seen at one say
    // nothing of another's.
    void receivedFrameIdsBelongToOneChatServer_data()
    {
        QTest::addColumn<bool>("otherServer");
        QTest::addColumn<int>("handled");
        QTest::newRow("same server: a repeat") << false << 1;
        QTest::newRow("another server: a new frame") << true << 2;
    }
    void receivedFrameIdsBelongToOneChatServer()
    {
        QFETCH(bool, otherServer);
        QFETCH(int, handled);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        feed({frameCommand(900001, "RoomEvent 1")});
        if (otherServer)
            m_loopback.network->m_chatWebConfig.m_chatWebId = QStringLiteral("chat-web-2");
        feed({frameCommand(900001, "RoomEvent 2")});
        QCOMPARE(m_eventNames.count("RoomEvent"), handled);
        QCOMPARE(recorder.texts(QtWarningMsg).filter("Server re-sent:").size(), 2 - handled);
    }

    // A console that falls behind still learns at once what was delivered.
    void acknowledgementsOvertakeQueuedEvents()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 1);
        const qint64 id = server()->receivedFrames().last().dataFrameId;
        bool deliveredBeforeFirstEvent = false;
        m_onChatServerEvent = [&] {
            if (!deliveredBeforeFirstEvent)
                deliveredBeforeFirstEvent =
                    !recorder.texts(QtDebugMsg).filter(QRegularExpression("^Delivered:")).isEmpty();
        };
        QStringList batch;
        for (int i = 0; i < 20; ++i)
            batch << frameCommand(910000 + i, "RoomEvent " + QString::number(i));
        batch << frameCommand(id, QString(), true);
        feed(batch);
        QVERIFY(deliveredBeforeFirstEvent);
        QCOMPARE(m_eventNames.count("RoomEvent"), 20);
    }

    // A request that fails may not have reached the server: nothing newer
    // passes it, and it goes again first.
    void aFailedRequestHoldsNewerFramesBack()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        server()->setAutoAcknowledge(false);
        server()->setCommandsSilent(true);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 1);
        network()->sendCommandToServer("MESSAGE", roomText(12, "b"));
        // No second request was made: "b" waits for the first.
        const auto senders = [this] {
            return network()->httpChannel()->findChildren<network_core_impl::HttpCommandSender*>(
                Qt::FindDirectChildrenOnly);
        };
        QCOMPARE(senders().size(), 1);
        // The request times out.
        const QPointer<network_core_impl::HttpCommandSender> failed = senders().first();
        QVERIFY(QMetaObject::invokeMethod(failed, "onNetworkReplyTimeout"));
        QTRY_VERIFY(!failed);
        // A service step now would send "b" if anything let it pass "a".
        invokeService();
        QCOMPARE(senders().size(), 0);
        QCOMPARE(commandsAfterLastLogin(server()), QStringList{"12 a"});
        server()->setCommandsSilent(false);
        m_clock->advance(network_core_impl::DataFramePool::resendIntervalMillis + 1);
        invokeService();
        QTRY_COMPARE(commandsAfterLastLogin(server()), (QStringList{"12 a", "12 a", "12 b"}));
    }

    // A frame given while a frames request is under way goes as soon as that
    // request ends well: not at the next tick, nor when its resend falls due.
    void aFrameGivenDuringARequestGoesWhenItEnds_data()
    {
        QTest::addColumn<QString>("firstCommand");
        QTest::newRow("behind a message") << QStringLiteral("MESSAGE");
        QTest::newRow("behind the login") << QStringLiteral("OPLOGIN");
    }
    void aFrameGivenDuringARequestGoesWhenItEnds()
    {
        QFETCH(QString, firstCommand);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        stopServiceTick();
        // No answer to the login: its events would wake the network up too.
        server()->setAnswerLogin(false);
        // The server reads the first frame before it answers its request.
        bool given = false;
        server()->setFrameHandler([&](const ReceivedFrame& frame) {
            if (frame.command == firstCommand && !std::exchange(given, true))
                network()->sendCommandToServer("MESSAGE", roomText(12, "b"));
        });
        if (firstCommand == QLatin1String("OPLOGIN"))
            network()->sendCommandToServer(firstCommand, loginArgs(QStringLiteral("pass")));
        else
            network()->sendCommandToServer(firstCommand, roomText(12, "a"));
        // The clock stands still: only the end of the first request can send it.
        const QStringList sent = firstCommand == QLatin1String("OPLOGIN")
                                     ? QStringList{"12 b"}
                                     : QStringList{"12 a", "12 b"};
        QTRY_COMPARE(commandsAfterLastLogin(server()), sent);
    }

    // A channel opened anew, e.g. at the next chat server, sends what is not
    // acknowledged at once, ahead of anything newer.
    void aNewChannelSendsUnacknowledgedFramesFirst()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        logIn();
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer("MESSAGE", roomText(12, "a"));
        QTRY_COMPARE(commandsAfterLastLogin(server()).size(), 1);
        network()->httpChannel()->start();
        network()->sendCommandToServer("MESSAGE", roomText(12, "b"));
        QTRY_COMPARE(commandsAfterLastLogin(server()), (QStringList{"12 a", "12 a", "12 b"}));
    }

private:
    LoopbackNetwork* network() const { return m_loopback.network.get(); }
    FakeChatServer* server() const { return m_loopback.server.get(); }
    void invokeService() { QVERIFY(QMetaObject::invokeMethod(network(), "service")); }
    // Without the periodic step only the end of a request can send what waits.
    void stopServiceTick()
    {
        for (QTimer* timer : network()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (!timer->isSingleShot() && timer->interval() == NetworkImpl::serviceIntervalMillis)
                timer->stop();
        }
    }

    void feed(const QStringList& jsCommands)
    {
        QVERIFY(
            QMetaObject::invokeMethod(network(), "onJsCommands", Q_ARG(QStringList, jsCommands)));
        invokeService();
    }

    // The script command of a server frame (or of an acknowledgement).
    static QString frameCommand(qint64 dataFrameId, const QString& networkString,
                                bool acknowledgement = false)
    {
        const QString body = QString::number(dataFrameId) + QLatin1Char(' ') +
                             (acknowledgement ? QStringLiteral("OK") : networkString);
        const QString script =
            FakeChatServer::frameScript(network_core_impl::NetworkUnit::appendChecksum(body));
        return script.mid(int(qstrlen("<script>")),
                          script.size() - int(qstrlen("<script>")) - int(qstrlen("</script>")));
    }

    void logIn()
    {
        server()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        m_loggingIn = true;
        {
            SilentMessages silent;
            network()->networkStateMachine()->setState(NetworkState::Connecting);
        }
        [this] { QTRY_COMPARE(network()->networkState(), NetworkState(NetworkState::LoggedIn)); }();
        m_loggingIn = false;
    }

    void onNetworkEvent(const NetworkEvent& event)
    {
        if (event.type() == NetworkEvent::TypeAuthenticationRequiredNetworkEvent && m_loggingIn)
            network()->sendCommandToServer(QStringLiteral("OPLOGIN"),
                                           loginArgs(QStringLiteral("pass")));
        if (event.type() != NetworkEvent::TypeChatServerNetworkEvent)
            return;
        m_eventNames << static_cast<const ChatServerNetworkEvent&>(event).name();
        if (m_onChatServerEvent)
            m_onChatServerEvent();
    }

    std::unique_ptr<ManualClock> m_clock;
    LoopbackConnection m_loopback;
    std::unique_ptr<RecordingHandler> m_handler;
    QStringList m_eventNames;
    std::function<void()> m_onChatServerEvent;
    bool m_loggingIn = false;
};

QTEST_MAIN(TestKeptCommands)
#include "tst_kept_commands.moc"
