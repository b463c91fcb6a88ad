#include "args.h"
#include "controller.h"
#include "generous_wait.h"
#include "impl/http_channel.h"
#include "impl/network_unit.h"
#include "logged_network_access_manager.h"
#include "model.h"
#include "network.h"
#include "room.h"
#include "room_pool.h"
#include "test_case/test_case_config.h"
#include "text_message_pool.h"
#include "visitor_pool.h"

#include "fake_chat_server.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "profile_assembly.h"
#include "simulated_chat_service.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;

namespace {

constexpr qint64 kRoomId = 100;
constexpr qint64 kMySessionId = 501;

// The account's side of the chat service: answers the console's commands
// with the events a chat server sends, and lets the test act as the visitor.
// It keeps the room's state as a server would, so that a console that logs in
// again (at another chat server) gets the whole state once more, and it acts
// on each of the console's frames once, whichever server it reaches.
class ChatScript
{
public:
    explicit ChatScript(const QList<FakeChatServer*>& servers)
        : m_servers(servers)
        , m_server(servers.first())
    {
        for (FakeChatServer* server : servers) {
            server->setAnswerLogin(false);
            server->setFrameHandler(
                [this, server](const ReceivedFrame& frame) { onFrame(server, frame); });
        }
    }

    enum class Fault
    {
        None,
        // Every data frame goes out twice with the same id.
        FrameSentTwice,
        // A unit that is no frame at all before every data frame.
        GarbageBetweenUnits,
        // The stream is written a few bytes at a time, so frames and their
        // escapes are split across TCP writes.
        SplitWrites,
        // The stream breaks in the middle of the first visitor message's block;
        // the server sends that frame again, and the console polls from then on.
        StreamDroppedMidBlock,
        // The stream breaks and the poll that follows hangs unanswered until
        // the channel gives up.
        StalledPoll,
        // The chat server stops answering; the console moves to the next one
        // the dispatchers named and logs in there.
        ChatServerDisappears,
        // The channel fails and reconnects while the operator's message is
        // not acknowledged: the connection sends it again.
        ReconnectWithUnacknowledgedMessage,
    };

    void setFault(Fault fault)
    {
        m_fault = fault;
        for (FakeChatServer* server : std::as_const(m_servers))
            server->setStreamWriteSize(fault == Fault::SplitWrites ? 3 : 0);
    }

    // The chat server the console talks to now.
    FakeChatServer* server() const { return m_server; }

    void send(const QString& name, const QStringList& tokens)
    {
        remember(name, tokens);
        Args args;
        for (const QString& token : tokens)
            args.add(token);
        const QString networkString =
            name + ' ' + QString::number(++m_transactionId) + ' ' + args.toArgsString();
        if (m_fault == Fault::GarbageBetweenUnits)
            m_server->sendScript(QStringLiteral("top.frame(\"%~garbage~%\");"));
        // Frame ids are the service's, unique across its chat servers.
        const qint64 frameId = ++m_frameId;
        if (m_dropNextFrame) {
            m_dropNextFrame = false;
            const QString block =
                FakeChatServer::frameScript(network_core_impl::NetworkUnit::appendChecksum(
                    QString::number(frameId) + ' ' + networkString));
            m_server->sendRaw(block.left(block.size() / 2));
            m_server->abortStreams();
            m_server->sendFrameWithId(frameId, networkString);
            return;
        }
        m_server->sendFrameWithId(frameId, networkString);
        if (m_fault == Fault::FrameSentTwice)
            m_server->sendFrameWithId(frameId, networkString);
    }

    void visitorCalls()
    {
        m_roomOpen = true;
        m_roomStatus = "visitor-calling";
        sendRoomState();
    }

    void visitorWrites(const QString& text)
    {
        m_dropNextFrame = m_fault == Fault::StreamDroppedMidBlock && m_messageId == 0;
        send("MessageCreatedEvent", {QString::number(++m_messageId), "100", "5000", "7001", "Guest",
                                     "1", text, "visitor", "", "", "0", "0", "", "1"});
    }

    QStringList commands() const { return m_commands; }

private:
    void remember(const QString& name, const QStringList& tokens)
    {
        if (name == "MessageCreatedEvent") {
            m_messages.insert(tokens.at(0).toLongLong(), tokens);
        } else if (name == "MessageUpdatedEvent") {
            m_messages[tokens.at(1).toLongLong()][6] = tokens.at(4);
        } else if (name == "MessageDeletedEvent") {
            m_messages.remove(tokens.at(1).toLongLong());
        } else if (name == "TypingStatusChangedEvent") {
            m_typing = tokens.at(1);
        } else if (name == "NumberOfTalkersChangedEvent") {
            m_talkers = tokens.mid(1);
            m_typing.clear();
        } else if (name == "RoomStatusChangedEvent") {
            m_roomStatus = tokens.at(1);
        }
    }

    void sendRoomState()
    {
        send("StartRoomStateLoadingEvent", {"100", "Call", "", m_roomStatus, ""});
        send("NumberOfTalkersChangedEvent", QStringList{"100"} + m_talkers);
        send("CaughtVisitorsChangedEvent", {"1", "42", "100"});
        send("VisitorUpdateEvent", {"42",
                                    "1",
                                    "S42",
                                    "Agent/1.0",
                                    "10.0.0.9",
                                    "h",
                                    "",
                                    "0",
                                    "1",
                                    "1",
                                    "http://shop.example/",
                                    "1000",
                                    "2000",
                                    "DE",
                                    "",
                                    "",
                                    "0",
                                    "0",
                                    "",
                                    "60",
                                    "0",
                                    "",
                                    "",
                                    "1000"});
        const QMap<qint64, QStringList> messages = m_messages;
        for (const QStringList& message : messages)
            send("MessageCreatedEvent", message);
        if (!m_typing.isEmpty())
            send("TypingStatusChangedEvent", {"100", m_typing});
        send("EndRoomStateLoadingEvent", {});
    }

    void onFrame(FakeChatServer* server, const ReceivedFrame& frame)
    {
        m_server = server;
        // A frame sent again under its id is one the service has acted on.
        if (m_seenFrameIds.contains(frame.dataFrameId))
            return;
        m_seenFrameIds.insert(frame.dataFrameId);
        m_commands.append(frame.command);
        // "NAME transactionId arguments"
        const QString argsString = frame.networkString.section(' ', 2);
        Args args;
        args.loadFromArgsString(argsString);
        QString first;
        args.getString(0, &first);
        if (frame.command == "OPLOGIN") {
            send("StartOperatorConsoleStateLoadingEvent", {"501", "t", "1", "up", "9"});
            send("ServerCompanyStateChangedEvent", {"1", "9", "9", "501", "ann", "Ann", "Ann Smith",
                                                    "a@a.example", "Sales", "0", "1"});
            send("LoadCannedResponseTitlesAndTextsEvent", {"0"});
            if (m_roomOpen)
                sendRoomState();
            send("EndOperatorConsoleStateLoadingEvent", {});
        } else if (frame.command == "ACCEPTVISCALL") {
            send("RoomStatusChangedEvent", {first, "regular"});
        } else if (frame.command == "MESSAGE") {
            QString text;
            args.getString(2, &text);
            send("MessageCreatedEvent", {QString::number(++m_messageId), first, "6000", "501",
                                         "Ann", "2", text, "operator", "", "", "9", "0", "", "1"});
        } else if (frame.command == "EDIT_MESSAGE") {
            QString id;
            QString text;
            args.getString(1, &id);
            args.getString(2, &text);
            send("MessageUpdatedEvent", {first, id, "2", "7000", text, ""});
        } else if (frame.command == "DELETE_MESSAGE") {
            QString id;
            args.getString(1, &id);
            send("MessageDeletedEvent", {first, id});
        } else if (frame.command == "LEAVEROOM") {
            m_roomOpen = false;
            send("RoomLeftEvent", {first});
        }
    }

    QList<FakeChatServer*> m_servers;
    FakeChatServer* m_server;
    Fault m_fault = Fault::None;
    bool m_dropNextFrame = false;
    qint64 m_frameId = 0;
    qint64 m_transactionId = 1000;
    qint64 m_messageId = 0;
    QStringList m_commands;
    QSet<qint64> m_seenFrameIds;
    bool m_roomOpen = false;
    QString m_roomStatus;
    QStringList m_talkers{"1", "7001", "Guest", "0"};
    QString m_typing;
    QMap<qint64, QStringList> m_messages;
};

// What the operator sees of the chat room: status, typing and the messages in order.
QString roomSummary(const Room* room)
{
    QStringList lines{QString::number(room->status().value()), room->typingNickNames()};
    for (const TextMessage& message : room->textMessagePool()->textMessages())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(message.textMessageId())
                     .arg(message.senderSessionId())
                     .arg(message.text());
    return lines.join('\n');
}

} // namespace

Q_DECLARE_METATYPE(ChatScript::Fault)

// A whole chat with the real connection, model, controller and event handler
// of one profile against the simulated chat service on loopback.
class WholeChatTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_service = std::make_unique<SimulatedChatService>(QStringLiteral("acme"));
        QVERIFY(m_service->start(2));
        m_service->allowPlainLogin();
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText());
        m_profile = std::make_unique<ProfileAssembly>();
        m_service->route(m_profile->network()->networkAccessManager());
        m_script = std::make_unique<ChatScript>(m_service->chatServers());
    }

    void cleanup()
    {
        m_script.reset();
        m_profile.reset();
        m_service.reset();
        TestCaseConfig::instance()->setData(QString());
        m_clock.reset();
    }

    void wholeChat_data()
    {
        QTest::addColumn<ChatScript::Fault>("fault");
        QTest::newRow("clean") << ChatScript::Fault::None;
        QTest::newRow("frame sent twice") << ChatScript::Fault::FrameSentTwice;
        QTest::newRow("garbage between units") << ChatScript::Fault::GarbageBetweenUnits;
        QTest::newRow("writes split inside escapes") << ChatScript::Fault::SplitWrites;
        QTest::newRow("stream dropped mid-block") << ChatScript::Fault::StreamDroppedMidBlock;
        QTest::newRow("stalled poll") << ChatScript::Fault::StalledPoll;
        QTest::newRow("chat server disappears") << ChatScript::Fault::ChatServerDisappears;
        QTest::newRow("reconnect with an unacknowledged message")
            << ChatScript::Fault::ReconnectWithUnacknowledgedMessage;
    }
    void wholeChat()
    {
        QFETCH(ChatScript::Fault, fault);
        m_script->setFault(fault);
        // The connection logs the faults it meets; they must not show in the outcome.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        Model* model = m_profile->model();
        Controller* controller = m_profile->controller();
        Network* network = m_profile->network();

        network->connectToChatServer();
        QTRY_VERIFY_WITH_TIMEOUT(pump() && (model->isOperatorConsoleStateLoaded()), generousWaitMs);
        QCOMPARE(network->networkState(), NetworkState(NetworkState::LoggedIn));
        QCOMPARE(model->myOperatorSessionId(), kMySessionId);

        m_script->visitorCalls();
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->roomPool()->findRoomById(kRoomId) &&
                                     model->roomPool()->findRoomById(kRoomId)->isRoomStateLoaded(),
                                 generousWaitMs);
        Room* room = model->roomPool()->findRoomById(kRoomId);
        // A new login replaces the room, and the connection may hand the new
        // state over across several turns: the room is found again at each wait.
        const auto findRoom = [&] {
            room = model->roomPool()->findRoomById(kRoomId);
            return room != nullptr;
        };
        QCOMPARE(room->status(), RoomStatus::VisitorCalling);
        QVERIFY(model->visitorPool()->containsVisitor(42));

        m_script->visitorWrites("Hello? &amp; hi");
        if (fault == ChatScript::Fault::ChatServerDisappears ||
            fault == ChatScript::Fault::StalledPoll) {
            QTRY_VERIFY_WITH_TIMEOUT(pump() && room->textMessagePool()->textMessages().size() == 1,
                                     generousWaitMs);
            const QPointer<Room> roomBefore = room;
            failChannel(m_script->server(), fault == ChatScript::Fault::ChatServerDisappears);
            QTRY_VERIFY_WITH_TIMEOUT(
                pump() && roomBefore.isNull() && model->isOperatorConsoleStateLoaded() &&
                    (room = model->roomPool()->findRoomById(kRoomId)) && room->isRoomStateLoaded(),
                generousWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() &&
                                     room->textMessagePool()->textMessages().size() == 1,
                                 generousWaitMs);
        QCOMPARE(room->textMessagePool()->textMessages().first().text(), "Hello? & hi");

        controller->acceptVisitorCall(kRoomId);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() && room->status() == RoomStatus::Regular,
                                 generousWaitMs);

        FakeChatServer* first = m_script->server();
        const bool reconnect = fault == ChatScript::Fault::ReconnectWithUnacknowledgedMessage;
        if (reconnect)
            first->setAutoAcknowledge(false);
        controller->sendTextMessageToChatServer("How can I help?", kRoomId);
        QPointer<Room> roomBefore;
        if (reconnect) {
            QTRY_VERIFY_WITH_TIMEOUT(pump() && m_script->commands().contains("MESSAGE"),
                                     generousWaitMs);
            roomBefore = room;
            failChannel(first);
            const auto messageFrames = [this] {
                int count = 0;
                for (FakeChatServer* server : m_service->chatServers()) {
                    for (const ReceivedFrame& frame : server->receivedFrames())
                        count += frame.command == QLatin1String("MESSAGE");
                }
                return count;
            };
            // Sent again, at the next chat server, under the same frame id.
            QTRY_VERIFY_WITH_TIMEOUT(pump() && messageFrames() == 2, generousWaitMs);
        }
        // After a new login the room is a new object; find it again each time.
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && roomBefore.isNull() && model->isOperatorConsoleStateLoaded() &&
                (room = model->roomPool()->findRoomById(kRoomId)) && room->isRoomStateLoaded() &&
                room->textMessagePool()->textMessages().size() == 2,
            generousWaitMs);
        const qint64 myMessageId = room->textMessagePool()->textMessages().last().textMessageId();
        QCOMPARE(room->textMessagePool()->textMessages().last().senderSessionId(), kMySessionId);

        m_script->send("TypingStatusChangedEvent", {"100", "Guest"});
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() && room->typingNickNames() == "Guest",
                                 generousWaitMs);
        m_script->visitorWrites("My order is late");
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() &&
                                     room->textMessagePool()->textMessages().size() == 3,
                                 generousWaitMs);

        controller->sendEditTextMessageCommandToChatServer("How may I help?", kRoomId, myMessageId);
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && findRoom() &&
                room->textMessagePool()->findTextMessageById(myMessageId).text() ==
                    "How may I help?",
            generousWaitMs);
        controller->sendDeleteTextMessageCommandToChatServer(kRoomId, myMessageId);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() &&
                                     room->textMessagePool()->textMessages().size() == 2,
                                 generousWaitMs);

        QCOMPARE(roomSummary(room), QStringLiteral("1\nGuest\n1 7001 Hello? & hi\n"
                                                   "3 7001 My order is late"));

        // The visitor leaves; the operator closes the chat.
        m_script->send("NumberOfTalkersChangedEvent", {"100", "0"});
        QTRY_VERIFY_WITH_TIMEOUT(pump() && findRoom() && (room->onlineVisitorTalker().isNull()),
                                 generousWaitMs);
        controller->leaveRoom(kRoomId);
        QVERIFY(!model->roomPool()->containsRoomId(kRoomId));

        network->logout();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        QVERIFY(model->roomPool()->isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(pump() && (m_script->commands().contains("OPLOGOUT")),
                                 generousWaitMs);
        const QStringList commands = m_script->commands();
        // The fault did happen.
        const QString log = recorder.texts().join('\n');
        if (fault == ChatScript::Fault::FrameSentTwice)
            QVERIFY(log.contains("Server re-sent:"));
        if (fault == ChatScript::Fault::GarbageBetweenUnits)
            QVERIFY(recorder.criticals() > 0);
        if (fault == ChatScript::Fault::StreamDroppedMidBlock)
            QVERIFY(log.contains("NETWORK_ERROR"));
        // One login at each chat server the console used: a second one at the
        // same server would load the whole state again, over what came since.
        const bool moved = fault == ChatScript::Fault::ChatServerDisappears ||
                           fault == ChatScript::Fault::StalledPoll ||
                           fault == ChatScript::Fault::ReconnectWithUnacknowledgedMessage;
        QCOMPARE(commands.count("OPLOGIN"), moved ? 2 : 1);
        for (const char* command : {"ACCEPTVISCALL", "MESSAGE", "EDIT_MESSAGE", "DELETE_MESSAGE",
                                    "LEAVEROOM", "OPLOGOUT"})
            QCOMPARE(commands.count(command), 1);
    }

private:
    // The chat server stops answering: its stream breaks, its polls and
    // commands go unanswered, and the channel's failure timer runs out. The
    // console moves to the next chat server and logs in there.
    // With `commandsToo` false only the polls stall.
    void failChannel(FakeChatServer* server, bool commandsToo = true)
    {
        Network* network = m_profile->network();
        server->setPollsSilent(true);
        server->setCommandsSilent(commandsToo);
        server->abortStreams();
        QTRY_VERIFY_WITH_TIMEOUT(network->httpChannelState().isPolling(), generousWaitMs);
        auto* channel = network->findChild<network_core_impl::HttpChannel*>();
        // The poll goes out and hangs.
        const qsizetype polls = server->requestsTo("poll").size();
        QVERIFY(QMetaObject::invokeMethod(channel, "poll"));
        QTRY_VERIFY_WITH_TIMEOUT(server->requestsTo("poll").size() > polls, generousWaitMs);
        QVERIFY(QMetaObject::invokeMethod(channel, "onFailureTimerTimeout"));
        QTRY_VERIFY_WITH_TIMEOUT(m_script->server() != server, generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(network->networkState() == NetworkState(NetworkState::LoggedIn),
                                 generousWaitMs);
        m_clock->advance(10001);
        QVERIFY(QMetaObject::invokeMethod(network, "service"));
    }

    bool pump() { return m_profile->pumpPolling(); }

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SimulatedChatService> m_service;
    std::unique_ptr<ProfileAssembly> m_profile;
    std::unique_ptr<ChatScript> m_script;
};

QTEST_MAIN(WholeChatTest)
#include "tst_whole_chat.moc"
