#include "args.h"
#include "controller.h"
#include "display_event_list.h"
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

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;

namespace {

constexpr qint64 kRoomId = 100;
constexpr qint64 kMySessionId = 501;
constexpr qint64 kMyOperatorNumber = 9;
constexpr qint64 kVisitorSessionId = 7001;

// The account's side of the chat service: answers the console's commands
// with the events a chat server sends, and lets the test act as the visitor.
class ChatScript
{
public:
    explicit ChatScript(FakeChatServer* server)
        : m_server(server)
    {
        m_server->setAnswerLogin(false);
        m_server->setFrameHandler([this](const ReceivedFrame& frame) { onFrame(frame); });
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
        // The channel fails and reconnects while the operator's message is
        // not acknowledged: the connection sends it again.
        ReconnectWithUnacknowledgedMessage,
    };

    void setFault(Fault fault)
    {
        m_fault = fault;
        m_server->setStreamWriteSize(fault == Fault::SplitWrites ? 3 : 0);
    }

    void send(const QString& name, const QStringList& tokens)
    {
        Args args;
        for (const QString& token : tokens)
            args.add(token);
        const QString networkString =
            name + ' ' + QString::number(++m_transactionId) + ' ' + args.toArgsString();
        if (m_fault == Fault::GarbageBetweenUnits)
            m_server->sendScript(QStringLiteral("top.frame(\"%~garbage~%\");"));
        if (m_dropNextFrame) {
            m_dropNextFrame = false;
            const qint64 frameId = ++m_lastDroppedFrameId;
            const QString block =
                FakeChatServer::frameScript(network_core_impl::NetworkUnit::appendChecksum(
                    QString::number(frameId) + ' ' + networkString));
            m_server->sendRaw(block.left(block.size() / 2));
            m_server->abortStreams();
            m_server->sendFrameWithId(frameId, networkString);
            return;
        }
        const qint64 frameId = m_server->sendFrame(networkString);
        if (m_fault == Fault::FrameSentTwice)
            m_server->sendFrameWithId(frameId, networkString);
    }

    void visitorCalls()
    {
        send("StartRoomStateLoadingEvent", {"100", "Call", "", "visitor-calling", ""});
        send("NumberOfTalkersChangedEvent", {"100", "1", "7001", "Guest", "0"});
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
        send("EndRoomStateLoadingEvent", {});
    }

    void visitorWrites(const QString& text)
    {
        m_dropNextFrame = m_fault == Fault::StreamDroppedMidBlock && m_messageId == 0;
        send("MessageCreatedEvent", {QString::number(++m_messageId), "100", "5000", "7001", "Guest",
                                     "1", text, "visitor", "", "", "0", "0", "", "1"});
    }

    QStringList commands() const { return m_commands; }

private:
    void onFrame(const ReceivedFrame& frame)
    {
        // A frame sent again under its id is one the server has acted on.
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
            send("RoomLeftEvent", {first});
        }
    }

    FakeChatServer* m_server;
    Fault m_fault = Fault::None;
    bool m_dropNextFrame = false;
    // Ids the fake server does not use for its own frames.
    qint64 m_lastDroppedFrameId = 900000;
    qint64 m_transactionId = 1000;
    qint64 m_messageId = 0;
    QStringList m_commands;
    QSet<qint64> m_seenFrameIds;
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
        QVERIFY(m_service->start(1));
        // Loopback without certificates: the login may go over plain HTTP.
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText() +
                                            "\n[chat_server]\nallowPlainLogin=true\n");
        m_service->chatServer()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        m_profile = std::make_unique<ProfileAssembly>();
        m_service->route(m_profile->network()->networkAccessManager());
        m_script = std::make_unique<ChatScript>(m_service->chatServer());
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
        QTRY_VERIFY_WITH_TIMEOUT(pump() && (model->isOperatorConsoleStateLoaded()), 5000);
        QCOMPARE(network->networkState(), NetworkState(NetworkState::LoggedIn));
        QCOMPARE(model->myOperatorSessionId(), kMySessionId);

        m_script->visitorCalls();
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->roomPool()->findRoomById(kRoomId) &&
                                     model->roomPool()->findRoomById(kRoomId)->isRoomStateLoaded(),
                                 5000);
        Room* room = model->roomPool()->findRoomById(kRoomId);
        QCOMPARE(room->status(), RoomStatus::VisitorCalling);
        QVERIFY(model->visitorPool()->containsVisitor(42));

        m_script->visitorWrites("Hello? &amp; hi");
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->textMessagePool()->textMessages().size() == 1,
                                 5000);
        QCOMPARE(room->textMessagePool()->textMessages().first().text(), "Hello? & hi");

        controller->acceptVisitorCall(kRoomId);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->status() == RoomStatus::Regular, 5000);

        FakeChatServer* server = m_service->chatServer();
        const bool reconnect = fault == ChatScript::Fault::ReconnectWithUnacknowledgedMessage;
        if (reconnect)
            server->setAutoAcknowledge(false);
        controller->sendTextMessageToChatServer("How can I help?", kRoomId);
        if (reconnect) {
            QTRY_VERIFY_WITH_TIMEOUT(pump() && m_script->commands().contains("MESSAGE"), 5000);
            server->setPingOnStreamOpen(false);
            server->abortStreams();
            QTRY_VERIFY_WITH_TIMEOUT(network->httpChannelState().isPolling(), 5000);
            auto* channel = network->findChild<network_core_impl::HttpChannel*>();
            QVERIFY(QMetaObject::invokeMethod(channel, "onFailureTimerTimeout"));
            server->setPingOnStreamOpen(true);
            // The new stream's first frame shows the login still holds.
            QEXPECT_FAIL("reconnect with an unacknowledged message",
                         "a failed channel makes the connection discard its chat server; "
                         "with no other one it goes offline and drops the unacknowledged "
                         "command",
                         Abort);
            QTRY_VERIFY_WITH_TIMEOUT(server->openStreamCount() == 1, 2000);
            m_script->send("TypingStatusChangedEvent", {"100", ""});
            QTRY_VERIFY_WITH_TIMEOUT(
                pump() && network->networkState() == NetworkState(NetworkState::LoggedIn), 5000);
            m_clock->advance(10001);
            QVERIFY(QMetaObject::invokeMethod(network, "service"));
            const auto messageFrames = [server] {
                const QList<ReceivedFrame> frames = server->receivedFrames();
                return std::count_if(frames.begin(), frames.end(), [](const ReceivedFrame& frame) {
                    return frame.command == QLatin1String("MESSAGE");
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(pump() && messageFrames() == 2, 5000);
            server->setAutoAcknowledge(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->textMessagePool()->textMessages().size() == 2,
                                 5000);
        const qint64 myMessageId = room->textMessagePool()->textMessages().last().textMessageId();
        QCOMPARE(room->textMessagePool()->textMessages().last().senderSessionId(), kMySessionId);

        m_script->send("TypingStatusChangedEvent", {"100", "Guest"});
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->typingNickNames() == "Guest", 5000);
        m_script->visitorWrites("My order is late");
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->textMessagePool()->textMessages().size() == 3,
                                 5000);

        controller->sendEditTextMessageCommandToChatServer("How may I help?", kRoomId, myMessageId);
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && room->textMessagePool()->findTextMessageById(myMessageId).text() ==
                          "How may I help?",
            5000);
        controller->sendDeleteTextMessageCommandToChatServer(kRoomId, myMessageId);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && room->textMessagePool()->textMessages().size() == 2,
                                 5000);

        QCOMPARE(roomSummary(room), QStringLiteral("1\nGuest\n1 7001 Hello? & hi\n"
                                                   "3 7001 My order is late"));

        // The visitor leaves; the operator closes the chat.
        m_script->send("NumberOfTalkersChangedEvent", {"100", "0"});
        QTRY_VERIFY_WITH_TIMEOUT(pump() && (room->onlineVisitorTalker().isNull()), 5000);
        controller->leaveRoom(kRoomId);
        QVERIFY(!model->roomPool()->containsRoomId(kRoomId));

        network->logout();
        QCOMPARE(network->networkState(), NetworkState(NetworkState::SteadyOffline));
        QVERIFY(model->roomPool()->isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(pump() && (m_script->commands().contains("OPLOGOUT")), 5000);
        const QStringList commands = m_script->commands();
        // The fault did happen.
        const QString log = recorder.texts().join('\n');
        if (fault == ChatScript::Fault::FrameSentTwice)
            QVERIFY(log.contains("Server re-sent:"));
        if (fault == ChatScript::Fault::GarbageBetweenUnits)
            QVERIFY(recorder.criticals() > 0);
        if (fault == ChatScript::Fault::StreamDroppedMidBlock)
            QVERIFY(log.contains("NETWORK_ERROR"));
        for (const char* command : {"OPLOGIN", "ACCEPTVISCALL", "MESSAGE", "EDIT_MESSAGE",
                                    "DELETE_MESSAGE", "LEAVEROOM", "OPLOGOUT"})
            QCOMPARE(commands.count(command), 1);
    }

private:
    // Lets the channel fetch what waits for it when it has fallen back to
    // polling, as its poll timer would; always true.
    bool pump()
    {
        auto* channel = m_profile->network()->findChild<network_core_impl::HttpChannel*>();
        if (channel && m_profile->network()->httpChannelState().isPolling() &&
            (!m_lastPoll.isValid() || m_lastPoll.elapsed() > 100)) {
            m_lastPoll.start();
            QMetaObject::invokeMethod(channel, "poll");
        }
        return true;
    }

    QElapsedTimer m_lastPoll;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SimulatedChatService> m_service;
    std::unique_ptr<ProfileAssembly> m_profile;
    std::unique_ptr<ChatScript> m_script;
};

QTEST_MAIN(WholeChatTest)
#include "tst_whole_chat.moc"
