/*
 * Runs a network client against a fake chat server in the same process and checks the frames,
 * states and events that pass between them. What the client emits is copied by onNetworkEvent()
 * into m_events and then handed to the m_onEvent hook, through which a test can answer from inside
 * the emission. Protocol delays run on a manual clock: a test advances it and calls
 * invokeService() instead of waiting, while socket traffic is awaited in real time with the QTRY
 * macros. Tests that need a session call logIn() first, so their frame and event counts include
 * what the login left behind.
 */
#include "args.h"
#include "impl/http_channel.h"
#include "impl/http_channel_state_machine.h"
#include "impl/js_stream.h"
#include "impl/network_state_machine.h"
#include "impl/network_unit.h"
#include "loopback_network.h"

#include "generous_wait.h"
#include "manual_clock.h"
#include "message_recorder.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;

namespace {

// One network event as a listener copies it.
struct RecordedEvent
{
    // Has no default value, so a RecordedEvent must be built with its type, as onNetworkEvent()
    // and lastEventOf() do.
    NetworkEvent::NetworkEventType type;
    // The network's state at the moment of the emission, read from the network and not from the
    // event. It lets a test check which state listeners saw.
    NetworkState state;
    QString name;
    // Stays 0 for events that are not chat server events; lastEventOf() uses -1 to say that
    // nothing was found.
    qint64 transactionId = 0;
    QString argsString;
    QString message;
};

} // namespace

// QTest calls init() and cleanup() around every test function and every data row, so no recorded
// event, hook or clock time carries over from one case to the next.
class TestNetworkTraffic : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The clock exists before the loopback opens and is destroyed after it closes, so it
        // covers the whole life of the network under test.
        m_clock = std::make_unique<ManualClock>();
        // A failed check in init() makes QTest skip the test function, so the tests can use
        // network() and server() without checking them.
        QVERIFY(m_loopback.open());
        m_events.clear();
        m_onEvent = nullptr;
        // Must follow open(), because network() reads the pointer held by the loopback connection.
        connect(network(), &Network::networkEvent, this, &TestNetworkTraffic::onNetworkEvent);
    }

    void cleanup()
    {
        m_loopback.close();
        m_clock.reset();
    }

    void commandsWhileOfflineAreDropped()
    {
        // Also a check: QTest fails the test if an announced message does not appear. It has to be
        // announced before the call that logs it.
        QTest::ignoreMessage(QtWarningMsg,
                             "m_networkStateMachine.state() == NetworkState::SteadyOffline");
        network()->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        // An absence cannot be awaited with a QTRY macro, so the event loop gets a short real time
        // in which a wrongly sent request could arrive.
        QTest::qWait(50);
        QVERIFY(server()->requests().isEmpty());
    }

    void loginOverTheStream()
    {
        logIn();
        const QList<ReceivedFrame> frames = server()->receivedFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0].command, QStringLiteral("OPLOGIN"));
        // The transaction id is taken from the received frame, as the test does not choose it. The
        // password contains a space and therefore travels with its length in front: "s3cret pass"
        // has 11 characters, which gives ".11.s3cret pass".
        QCOMPARE(frames[0].networkString, QStringLiteral("OPLOGIN ") +
                                              QString::number(frames[0].transactionId) +
                                              QStringLiteral(" acme ann .11.s3cret pass 1"));
        QVERIFY(frames[0].viaPost);
        QVERIFY(eventTypes().contains(NetworkEvent::TypeAuthenticationRequiredNetworkEvent));
        // The last chat server event after the login must already see the LoggedIn state, so the
        // state changes before listeners hear of it.
        const RecordedEvent loading = lastEventOf(NetworkEvent::TypeChatServerNetworkEvent);
        QCOMPARE(loading.name, QStringLiteral("StartOperatorConsoleStateLoadingEvent"));
        QCOMPARE(loading.state, NetworkState(NetworkState::LoggedIn));
    }

    void serverEventIsEmittedAndAcknowledged()
    {
        logIn();
        // The surplus blanks are deliberate. The name and the id 77 are split off, and the blanks
        // before, between and after the parts vanish, while the one inside the five-character text
        // "hi yo" stays.
        const qint64 id =
            server()->sendFrame(QStringLiteral("VisitorChatMessageEvent  77   4711 .5.hi yo  "));
        // Until the event arrives, lastEventOf() returns the login's last chat server event, so
        // waiting for id 77 also tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(
            lastEventOf(NetworkEvent::TypeChatServerNetworkEvent).transactionId == 77,
            generousWaitMs);
        const RecordedEvent event = lastEventOf(NetworkEvent::TypeChatServerNetworkEvent);
        QCOMPARE(event.name, QStringLiteral("VisitorChatMessageEvent"));
        QCOMPARE(event.argsString, QStringLiteral("4711 .5.hi yo"));

        // The acknowledgement waits for its 5-second batch.
        invokeService();
        QTest::qWait(50);
        QVERIFY(!server()->receivedAcknowledgements().contains(id));
        // One millisecond past the batch time. The service call above ran with the clock unmoved
        // and had to send nothing; this one has to send the batch.
        m_clock->advance(5001);
        invokeService();
        QTRY_VERIFY_WITH_TIMEOUT(server()->receivedAcknowledgements().contains(id), generousWaitMs);
    }

    void commandIsDeliveredOnceAcknowledged()
    {
        logIn();
        Args args;
        args.addInt64(12);
        args.add(QStringLiteral("Hello there"));
        network()->sendCommandToServer(QStringLiteral("MESSAGE"), args);
        // Two frames, because the login's own frame is the first.
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedFrames().size(), 2, generousWaitMs);
        const ReceivedFrame message = server()->receivedFrames().last();
        QCOMPARE(message.command, QStringLiteral("MESSAGE"));
        // The number goes out bare, while the text with a space gets its length in front: "Hello
        // there" has 11 characters.
        QVERIFY(message.networkString.endsWith(QLatin1String(" 12 .11.Hello there")));
        QVERIFY(!message.viaPost);
        // Acknowledged by the fake: no re-send after the 10 s.
        QTest::qWait(settleMs);
        // The wait above lets the acknowledgement reach the client before time jumps. Without it
        // the service call could find the command still open and send it again, and the count
        // below would be 3.
        m_clock->advance(10001);
        invokeService();
        QTest::qWait(settleMs);
        QCOMPARE(server()->receivedFrames().size(), 2);
    }

    void unacknowledgedCommandIsSentAgain()
    {
        logIn();
        // Switched off after the login, so that the login itself runs against a server that
        // acknowledges.
        server()->setAutoAcknowledge(false);
        network()->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedFrames().size(), 2, generousWaitMs);
        m_clock->advance(10001);
        invokeService();
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedFrames().size(), 3, generousWaitMs);
        // The second copy carries the same data frame id as the first, which is how a receiver can
        // tell a repeat from a new command.
        QCOMPARE(server()->receivedFrames()[2].dataFrameId,
                 server()->receivedFrames()[1].dataFrameId);
    }

    void repeatedFrameIsAcknowledgedAgainButEmittedOnce()
    {
        logIn();
        // The login already brought a chat server event, so the checks compare with this count
        // rather than with zero.
        const int before = chatServerEventCount();
        QTest::ignoreMessage(QtWarningMsg, "Server re-sent: RoomEvent 5");
        server()->sendFrameWithId(9001, QStringLiteral("RoomEvent 5"));
        server()->sendFrameWithId(9001, QStringLiteral("RoomEvent 5"));
        QTRY_COMPARE_WITH_TIMEOUT(chatServerEventCount(), before + 1, generousWaitMs);
        // The wait above ends as soon as one event is in. This pause gives the second copy time to
        // be emitted wrongly before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(chatServerEventCount(), before + 1);
        m_clock->advance(5001);
        invokeService();
        // Both copies are acknowledged although one was emitted: a server that sends again has
        // missed the first acknowledgement and would go on repeating if the copy were passed over
        // in silence.
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedAcknowledgements().count(9001), 2,
                                  generousWaitMs);
    }

    void synchronizedFrameSendsTheAcknowledgementsAtOnce()
    {
        logIn();
        const qint64 plain = server()->sendFrame(QStringLiteral("RoomEvent 6"));
        // The login accounts for the first event, RoomEvent 6 for the second.
        QTRY_COMPARE_WITH_TIMEOUT(chatServerEventCount(), 2, generousWaitMs);
        // Empties the current acknowledgement batch first. The clock then stands still for the
        // rest of the test, so the two acknowledgements that follow cannot come from the batch
        // time running out.
        m_clock->advance(5001);
        invokeService();
        QTRY_VERIFY_WITH_TIMEOUT(server()->receivedAcknowledgements().contains(plain),
                                 generousWaitMs);
        const qint64 second = server()->sendFrame(QStringLiteral("RoomEvent 7"));
        // The true marks the frame as synchronized. Its acknowledgement must take along the one
        // still waiting for RoomEvent 7, with no clock step or service call in between.
        const qint64 synchronized = server()->sendFrame(QStringLiteral("RoomEvent 8"), true);
        QTRY_VERIFY_WITH_TIMEOUT(server()->receivedAcknowledgements().contains(synchronized),
                                 generousWaitMs);
        QVERIFY(server()->receivedAcknowledgements().contains(second));
    }

    void logoutSendsItOnceAndGoesOffline()
    {
        logIn();
        network()->logout();
        // Checked without waiting: logout() changes both states before it returns, and the
        // OPLOGOUT frame reaches the server afterwards.
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::SteadyOffline));
        QCOMPARE(network()->httpChannelState(), HttpChannelState(HttpChannelState::Idle));
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedFrames().size(), 2, generousWaitMs);
        QCOMPARE(server()->receivedFrames().last().command, QStringLiteral("OPLOGOUT"));
        QTest::qWait(settleMs);
        // Past the 10-second resend time. The logout has been acknowledged by now, so the count
        // must stay at two, the login and the logout.
        m_clock->advance(10001);
        invokeService();
        QTest::qWait(settleMs);
        QCOMPARE(server()->receivedFrames().size(), 2);
    }

    void logoutBeforeLoginSendsNothing()
    {
        // No hook is set here, so nobody answers the authentication request and the network stays
        // in Authenticating until logout() is called.
        server()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        startConnecting();
        QTRY_COMPARE_WITH_TIMEOUT(network()->networkState(),
                                  NetworkState(NetworkState::Authenticating), generousWaitMs);
        network()->logout();
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::SteadyOffline));
        QTest::qWait(settleMs);
        QVERIFY(server()->receivedFrames().isEmpty());
    }

    void controllerErrorBeforeLogin()
    {
        server()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        // Keeps the fake from answering a login itself, so the ControllerError frame sent by the
        // hook decides the outcome.
        server()->setAnswerLogin(false);
        m_onEvent = [this](const RecordedEvent& event) {
            if (event.type == NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
                server()->sendFrame(QStringLiteral("ControllerError 3"));
        };
        startConnecting();
        QTRY_COMPARE_WITH_TIMEOUT(network()->networkState(),
                                  NetworkState(NetworkState::TemporaryFailureOffline),
                                  generousWaitMs);
        // Everything recorded after the authentication request, in exact order: both state changes
        // come first, then the specific error event, then the general chat server event for the
        // same frame. A listener of the error thus finds the network already offline.
        QCOMPARE(
            eventTypes().mid(
                eventTypes().lastIndexOf(NetworkEvent::TypeAuthenticationRequiredNetworkEvent) + 1),
            (QList<NetworkEvent::NetworkEventType>{
                NetworkEvent::TypeNetworkStateChangedNetworkEvent,
                NetworkEvent::TypeHttpChannelStateChangedNetworkEvent,
                NetworkEvent::TypeControllerErrorNetworkEvent,
                NetworkEvent::TypeChatServerNetworkEvent}));
    }

    void loginErrorLogsOut_data()
    {
        // The frame the server sends in reply to the login, the message the error event must
        // carry, and the start of the critical log line. A null string in the last column means
        // that no such line is expected.
        QTest::addColumn<QString>("networkString");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("critical");
        QTest::newRow("with a message") << "OperatorLoginError 4 .14.Wrong password"
                                        << "Wrong password" << QString();
        // The 4 is taken as the transaction id, which leaves an empty argument list. The event
        // still comes, with the fallback text.
        QTest::newRow("without arguments") << "OperatorLoginError 4"
                                           << "Unknown Error"
                                           << "Invalid args: Args[]";
        // ".4" begins a length prefix but lacks the second dot, so the arguments cannot be parsed
        // at all. The result for the listener is the same fallback text, with a different log
        // line.
        QTest::newRow("malformed arguments") << "OperatorLoginError 4 .4"
                                             << "Unknown Error"
                                             << "Invalid argsString=.4";
    }

    void loginErrorLogsOut()
    {
        QFETCH(QString, networkString);
        QFETCH(QString, message);
        QFETCH(QString, critical);
        server()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        server()->setAnswerLogin(false);
        server()->setFrameHandler([&](const ReceivedFrame& frame) {
            if (frame.command == QLatin1String("OPLOGIN"))
                server()->sendFrame(networkString);
        });
        if (!critical.isEmpty()) {
            // Anchored at the start only, so the log line may go on after the expected text. The
            // text is escaped because "[" and "." have a meaning in a regular expression.
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("^" + QRegularExpression::escape(critical)));
        }
        // Sends the login like logIn(), which cannot be used here: it waits for the LoggedIn
        // state, and this login is refused.
        m_onEvent = [this](const RecordedEvent& event) {
            if (event.type == NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
                network()->sendCommandToServer(QStringLiteral("OPLOGIN"),
                                               loginArgs(QStringLiteral("s3cret pass")));
        };
        startConnecting();
        QTRY_VERIFY_WITH_TIMEOUT(
            eventTypes().contains(NetworkEvent::TypeOperatorLoginErrorNetworkEvent),
            generousWaitMs);
        const QList<NetworkEvent::NetworkEventType> types = eventTypes();
        // eventTypes() keeps the order of m_events, so an index found in one is valid in the
        // other.
        const qsizetype error = types.indexOf(NetworkEvent::TypeOperatorLoginErrorNetworkEvent);
        QCOMPARE(m_events[error].message, message);
        // The network is already offline when the error is emitted, so a listener may react to it
        // without first waiting for a state change.
        QCOMPARE(m_events[error].state, NetworkState(NetworkState::SteadyOffline));
        // value() returns a default for an index past the end, so a missing second event does not
        // read outside the list.
        QCOMPARE(types.value(error + 1), NetworkEvent::TypeChatServerNetworkEvent);
        QCOMPARE(m_events[error + 1].name, QStringLiteral("OperatorLoginError"));
        // Nothing went out as OPLOGOUT: the login had not completed.
        QTest::qWait(50);
        QCOMPARE(server()->receivedFrames().size(), 1);
    }

    void channelFailureWhileLoggedInReconnectsWithoutLosingCommands()
    {
        logIn();
        // Without acknowledgements the MESSAGE sent below stays open, which is what must survive
        // the reconnect.
        server()->setAutoAcknowledge(false);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^NETWORK_ERROR: "));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Invalid network state transition "
                                                               "from LoggedIn to Reconnecting"));
        // The stream that replaces the aborted one stays silent without its opening ping, and the
        // channel is then expected to turn to polling.
        server()->setPingOnStreamOpen(false);
        server()->abortStreams();
        QTRY_COMPARE_WITH_TIMEOUT(network()->httpChannelState(),
                                  HttpChannelState(HttpChannelState::Poll), generousWaitMs);
        network()->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        QTRY_COMPARE_WITH_TIMEOUT(server()->receivedFrames().size(), 2, generousWaitMs);
        // Calls the timer's slot by name rather than waiting for the real failure time. The states
        // checked next have to change within this call.
        QVERIFY(QMetaObject::invokeMethod(network()->httpChannel(), "onFailureTimerTimeout"));
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::Reconnecting));
        QCOMPARE(network()->httpChannelState(), HttpChannelState(HttpChannelState::StreamStart));

        // The new stream brings commands again: logged in, same login, command kept.
        server()->setPingOnStreamOpen(true);
        QTRY_COMPARE_WITH_TIMEOUT(server()->openStreamCount(), 1, generousWaitMs);
        // Receiving this frame is what takes the network from Reconnecting back to LoggedIn; no
        // login is sent for it.
        server()->sendFrame(QStringLiteral("RoomEvent 9"));
        QTRY_COMPARE_WITH_TIMEOUT(network()->networkState(), NetworkState(NetworkState::LoggedIn),
                                  generousWaitMs);
        // Past the resend time, so the open command goes out again even if the new stream did not
        // trigger it.
        m_clock->advance(10001);
        invokeService();
        // The kept command may go out again both at the new stream and at the
        // resend time: every later frame is that command, never another login.
        QTRY_VERIFY_WITH_TIMEOUT(server()->receivedFrames().size() >= 3, generousWaitMs);
        const QList<ReceivedFrame> frames = server()->receivedFrames();
        // Frame 0 is the login and frame 1 the MESSAGE. The wait above guarantees at least one
        // later frame, so this loop does not pass by being empty.
        for (qsizetype i = 2; i < frames.size(); ++i)
            QCOMPARE(frames[i].dataFrameId, frames[1].dataFrameId);
        QCOMPARE(
            std::count_if(frames.begin(), frames.end(),
                          [](const ReceivedFrame& frame) { return frame.command == "OPLOGIN"; }),
            1);
    }

    // Each "top.connect(" opens the channel anew; a batch full of them must not
    // make a stream and a request each before the first one is even sent.
    void manyConnectCommandsInOneBatchRestartTheChannelOnce()
    {
        logIn();
        // Counts requests where the client creates them. The server's list would miss any that
        // were dropped before being sent, and those are the ones this test is about.
        QSignalSpy created(network()->networkAccessManager(),
                           &LoggedNetworkAccessManager::networkReplyCreated);
        const qsizetype streamsBefore = server()->requestsTo("jsstream").size();
        QString batch;
        for (int i = 0; i < 500; ++i)
            batch += QStringLiteral("<script>top.connect()</script>");
        {
            SilentMessages silent;
            // All 500 scripts go out in one raw write, and exactly one new stream request may
            // follow from them.
            server()->sendRaw(batch);
            QTRY_COMPARE_WITH_TIMEOUT(server()->requestsTo("jsstream").size(), streamsBefore + 1,
                                      generousWaitMs);
        }
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::LoggedIn));
        // The new stream, and perhaps its ping's acknowledgement.
        QVERIFY2(created.size() <= 2, qPrintable(QString::number(created.size())));
    }

    // One read may bring thousands of frames: their handling is spread over
    // turns of the event loop, so the window paints in between, and neither
    // their order nor their acknowledgements change.
    void largeBatchIsHandledOverSeveralTurnsInOrder()
    {
        logIn();
        waitUntilIdle();
        server()->setAutoAcknowledge(false);
        const int before = chatServerEventCount();
        constexpr int frameCount = 12;
        constexpr int millisPerEvent = 2;
        QStringList commands;
        // The ids start at 70000 to stand apart from those of the login's frames; the filter below
        // relies on it. The number after "RoomEvent" comes back as the event's transaction id and
        // shows the order.
        for (int i = 0; i < frameCount; ++i)
            commands.append(frameCommand(70000 + i, QStringLiteral("RoomEvent %1").arg(i)));
        bool messageSent = false;
        m_onEvent = [&](const RecordedEvent& event) {
            if (event.type != NetworkEvent::TypeChatServerNetworkEvent)
                return;
            // Handling an event costs no time on the manual clock by itself. This step makes each
            // chat server event use up two milliseconds of the turn's budget.
            m_clock->advance(millisPerEvent);
            // A listener's command from inside the batch runs no nested step
            // and still goes out.
            if (!messageSent) {
                messageSent = true;
                network()->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
            }
        };
        // Hands the batch straight to the slot, past the socket, so all frames are sure to come in
        // one read. The first turn runs inside this call.
        QVERIFY(QMetaObject::invokeMethod(network(), "onJsCommands", Q_ARG(QStringList, commands)));
        // Division rounded up, since an event may start as long as any budget is left. A budget of
        // 5, for example, would give (5 + 2 - 1) / 2 = 3 events, starting at 0, 2 and 4.
        const int perTurn =
            (LoopbackNetwork::serviceTurnBudgetMillis + millisPerEvent - 1) / millisPerEvent;
        QCOMPARE(chatServerEventCount() - before, perTurn);

        // Starts at 1 for the turn that ran inside the call above. The limit of 100 turns a
        // stalled queue into a failed check instead of an endless loop.
        int turns = 1;
        while (chatServerEventCount() - before < frameCount && turns < 100) {
            QCoreApplication::processEvents();
            ++turns;
        }
        m_onEvent = nullptr;
        QCOMPARE(chatServerEventCount() - before, frameCount);
        // The reply to the listener's command may finish during the batch and
        // bring a second turn into one pass of the loop on a busy machine.
        QVERIFY2(turns >= frameCount / perTurn / 2, qPrintable(QString::number(turns)));
        // Filtered by name, because the event from the login is also a chat server event and would
        // spoil the sequence.
        QList<qint64> order;
        for (const RecordedEvent& event : std::as_const(m_events)) {
            if (event.type == NetworkEvent::TypeChatServerNetworkEvent && event.name == "RoomEvent")
                order.append(event.transactionId);
        }
        QList<qint64> expected(frameCount);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(order, expected);

        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(server()->receivedFrames().cbegin(),
                                             server()->receivedFrames().cend(),
                                             [](const ReceivedFrame& frame) {
                                                 return frame.command == QLatin1String("MESSAGE");
                                             }),
                                 generousWaitMs);
        m_clock->advance(5001);
        invokeService();
        const auto batchAcknowledgements = [this] {
            QList<qint64> ids = server()->receivedAcknowledgements();
            ids.removeIf([](qint64 id) { return id < 70000; });
            return ids;
        };
        // One acknowledgement per frame, in the order of the frames: the loop below compares each
        // position with its id.
        QTRY_COMPARE_WITH_TIMEOUT(batchAcknowledgements().size(), frameCount, generousWaitMs);
        for (int i = 0; i < frameCount; ++i)
            QCOMPARE(batchAcknowledgements().value(i), 70000 + i);
    }

    // Frames read while earlier ones still wait for their turn add no turn of
    // their own to this turn of the loop: they follow in the queued turns, in order.
    void framesReadWhileOthersWaitJoinTheQueuedTurns()
    {
        logIn();
        waitUntilIdle();
        const int before = chatServerEventCount();
        constexpr int firstCount = 12;
        constexpr int laterCount = 3;
        constexpr int millisPerEvent = 2;
        QStringList first;
        for (int i = 0; i < firstCount; ++i)
            first.append(frameCommand(80000 + i, QStringLiteral("RoomEvent %1").arg(i)));
        QStringList later;
        // The numbering goes on from the first batch, so a single run from 0 to 14 proves the
        // order across both.
        for (int i = firstCount; i < firstCount + laterCount; ++i)
            later.append(frameCommand(80000 + i, QStringLiteral("RoomEvent %1").arg(i)));
        m_onEvent = [&](const RecordedEvent& event) {
            if (event.type == NetworkEvent::TypeChatServerNetworkEvent)
                m_clock->advance(millisPerEvent);
        };
        const int perTurn =
            (LoopbackNetwork::serviceTurnBudgetMillis + millisPerEvent - 1) / millisPerEvent;
        QVERIFY(QMetaObject::invokeMethod(network(), "onJsCommands", Q_ARG(QStringList, first)));
        QCOMPARE(chatServerEventCount() - before, perTurn);
        QVERIFY(QMetaObject::invokeMethod(network(), "onJsCommands", Q_ARG(QStringList, later)));
        // Unchanged after the second call: the later frames were queued behind the waiting ones.
        // Had the call started a turn itself, the count would have grown here.
        QCOMPARE(chatServerEventCount() - before, perTurn);

        for (int turns = 0;
             chatServerEventCount() - before < firstCount + laterCount && turns < 100; ++turns)
            QCoreApplication::processEvents();
        m_onEvent = nullptr;
        QList<qint64> order;
        for (const RecordedEvent& event : std::as_const(m_events)) {
            if (event.type == NetworkEvent::TypeChatServerNetworkEvent && event.name == "RoomEvent")
                order.append(event.transactionId);
        }
        QList<qint64> expected(firstCount + laterCount);
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(order, expected);
    }

    // A visitor's message of megabytes: the turn that read it ends there, the
    // next decodes it, the one after hands it on, and the frames around it
    // keep their order. A connection that ends in between drops it unhandled.
    void aLargeFrameTakesTurnsOfItsOwn_data()
    {
        QTest::addColumn<bool>("logoutWhileDecoded");
        QTest::newRow("handled") << false;
        QTest::newRow("logout while it waits") << true;
    }
    void aLargeFrameTakesTurnsOfItsOwn()
    {
        QFETCH(bool, logoutWhileDecoded);
        logIn();
        waitUntilIdle();
        const int before = chatServerEventCount();
        // 61440 times five characters plus "end" makes 307203 characters. The frame text announces
        // that length as ".307203." before the text itself.
        const QString text = QStringLiteral("word ").repeated(60 * 1024) + QStringLiteral("end");
        const QString large = QStringLiteral("MessageCreatedEvent 2 .%1.").arg(text.size()) + text;
        const QStringList commands{frameCommand(90000, QStringLiteral("RoomEvent 1")),
                                   frameCommand(90001, large),
                                   frameCommand(90002, QStringLiteral("RoomEvent 3"))};
        // Guards the test's premise: if the limit for large commands were raised above this size,
        // the frame would be handled like a small one and the test would show nothing.
        QVERIFY(commands[1].size() >= LoopbackNetwork::largeJsCommandChars);
        QList<int> turnOfEvent;
        int turn = 0;
        // Notes in which pass of the event loop each event came; 0 would mean inside the call to
        // the slot.
        m_onEvent = [&](const RecordedEvent& event) {
            if (event.type == NetworkEvent::TypeChatServerNetworkEvent)
                turnOfEvent.append(turn);
        };
        QVERIFY(QMetaObject::invokeMethod(network(), "onJsCommands", Q_ARG(QStringList, commands)));
        // Not even the small first frame is handled in the reading turn, because the large one
        // behind it ends that turn.
        QCOMPARE(chatServerEventCount() - before, 0);
        while (chatServerEventCount() - before < 3 && turn < 100) {
            ++turn;
            QCoreApplication::processEvents();
            // The first frame's turn decodes the large one (the test's clock
            // stands still, so the turn's budget never ends it early).
            if (logoutWhileDecoded && chatServerEventCount() - before == 1) {
                // The decoded frame and the one after it.
                QTest::ignoreMessage(QtWarningMsg, "Unhandled server commands dropped: 2");
                network()->logout();
                // A few more passes, in which a queued turn could still emit the dropped frames by
                // mistake.
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                break;
            }
        }
        m_onEvent = nullptr;
        if (logoutWhileDecoded) {
            QCOMPARE(chatServerEventCount() - before, 1);
            QCOMPARE(network()->networkState(), NetworkState(NetworkState::SteadyOffline));
            return;
        }
        QCOMPARE(turnOfEvent.size(), 3);
        // Strictly rising: no two of the three frames may share a pass of the loop.
        QVERIFY2(turnOfEvent[0] < turnOfEvent[1] && turnOfEvent[1] < turnOfEvent[2],
                 qPrintable(QStringLiteral("turns %1, %2, %3")
                                .arg(turnOfEvent[0])
                                .arg(turnOfEvent[1])
                                .arg(turnOfEvent[2])));
        const QList<RecordedEvent> handled = m_events.mid(m_events.size() - 3);
        QCOMPARE(handled[0].name, QStringLiteral("RoomEvent"));
        QCOMPARE(handled[1].name, QStringLiteral("MessageCreatedEvent"));
        // Only the name and the id are cut off. "MessageCreatedEvent 2 " has 22 characters, so
        // 307233 become 307211, made up of the 8-character length prefix and the text.
        QCOMPARE(handled[1].argsString.size(),
                 large.size() - qsizetype(qstrlen("MessageCreatedEvent 2 ")));
        QCOMPARE(handled[2].transactionId, 3);
    }

    // A server that floods the stream faster than the console handles its
    // frames: the stream waits while the queue is full, so the queue stays
    // within its bound, and every frame is still handled once, in order.
    void floodIsReadOnlyAsFastAsItIsHandled()
    {
        logIn();
        constexpr int frameCount = 16000;
        // The smallest frame script is longer than this.
        constexpr qsizetype minFrameBytes = 40;
        // Queue length and pause are sampled from inside the hook, while frames are being handled;
        // after the flood both are back to rest and would show nothing.
        qsizetype peak = 0;
        bool paused = false;
        QList<qint64> order;
        order.reserve(frameCount);
        m_onEvent = [&](const RecordedEvent& event) {
            if (event.type != NetworkEvent::TypeChatServerNetworkEvent || event.name != "Flood")
                return;
            peak = std::max(peak, network()->queuedJsCommandCount());
            paused = paused || network()->httpChannel()->isReadingPaused();
            // Collected here and not read from m_events later, so the wait below can watch the
            // size grow.
            order.append(event.transactionId);
            // Twenty frames spend a turn's time.
            if (order.size() % 20 == 0)
                m_clock->advance(LoopbackNetwork::serviceTurnBudgetMillis);
        };
        // All frames in one write, as fast as the socket takes them.
        QString flood;
        // 16000 frames at twenty per turn need about 800 turns, so the server can write much
        // faster than the console handles.
        for (int i = 0; i < frameCount; ++i)
            flood += frameScript(100000 + i, QStringLiteral("Flood %1").arg(i));
        {
            SilentMessages silent;
            server()->sendRaw(flood);
            QTRY_COMPARE_WITH_TIMEOUT(order.size(), frameCount, 4 * generousWaitMs);
        }
        m_onEvent = nullptr;
        // Proves that the flood really filled the queue; otherwise the bound below would hold
        // without the pause being tested.
        QVERIFY(paused);
        // The queue may pass its limit by what one read still brings in. That is at most
        // maxReadBytes divided by the shortest possible frame, here taken as 40 bytes.
        QVERIFY2(peak <= LoopbackNetwork::maxQueuedJsCommands +
                             network_core_impl::JsStream::maxReadBytes / minFrameBytes,
                 qPrintable(QString::number(peak)));
        QList<qint64> expected(frameCount);
        std::iota(expected.begin(), expected.end(), 0);
        // Comparing the whole list catches a lost, doubled or swapped frame alike.
        QCOMPARE(order, expected);
        // Reading must have resumed once the queue drained, or the connection would stay deaf
        // after a flood.
        QVERIFY(!network()->httpChannel()->isReadingPaused());
        QCOMPARE(network()->networkState(), NetworkState(NetworkState::LoggedIn));
    }

    void deletedWithRequestsInFlight()
    {
        logIn();
        // The server takes requests but leaves them unanswered, so they are still open when the
        // network is destroyed.
        server()->setCommandsSilent(true);
        server()->setPollsSilent(true);
        network()->sendCommandToServer(QStringLiteral("MESSAGE"), Args());
        // Calls the state timeout by name instead of waiting for it to elapse.
        QVERIFY(
            QMetaObject::invokeMethod(network()->httpChannel()->stateMachine(), "onStateTimeout"));
        QTRY_VERIFY_WITH_TIMEOUT(server()->receivedFrames().size() == 2, generousWaitMs);
        // The server lives on, and the event loop runs afterwards, so a late reply reaching the
        // deleted network would show as a crash. From here on network() is null, and cleanup()
        // closes a connection without one.
        m_loopback.network.reset();
        QTest::qWait(50);
    }

private:
    // Borrowed pointers; the loopback connection owns both objects.
    LoopbackNetwork* network() const { return m_loopback.network.get(); }
    FakeChatServer* server() const { return m_loopback.server.get(); }

    // The slot is called by name and, within one thread, runs before this returns. A failed
    // QVERIFY leaves only this helper: the failure is recorded, but the calling test goes on.
    void invokeService() { QVERIFY(QMetaObject::invokeMethod(network(), "service")); }

    // A server frame's script block, as the stream carries it.
    static QString frameScript(qint64 dataFrameId, const QString& networkString)
    {
        // The checksum is added to the id and the text together, for example to "9001 RoomEvent
        // 5", before the result is wrapped as a script.
        return FakeChatServer::frameScript(network_core_impl::NetworkUnit::appendChecksum(
            QString::number(dataFrameId) + QLatin1Char(' ') + networkString));
    }

    // The script command of a server frame, as the channel hands it over.
    static QString frameCommand(qint64 dataFrameId, const QString& networkString)
    {
        // Built from the full script and then stripped of its tags, 8 characters in front and 9
        // behind, so both forms of a frame come from the same code.
        const QString script = frameScript(dataFrameId, networkString);
        return script.mid(int(qstrlen("<script>")),
                          script.size() - int(qstrlen("<script>")) - int(qstrlen("</script>")));
    }

    // What the dispatcher glue does once a chat server is selected.
    void startConnecting()
    {
        // Lasts to the end of the function, so log output is silenced for this state change and
        // not for what the test does next.
        SilentMessages silent;
        network()->networkStateMachine()->setState(NetworkState::Connecting);
    }

    // Brings the network to LoggedIn by answering the authentication request through the hook. It
    // returns with the hook cleared, so a test sets its own hook afterwards.
    void logIn()
    {
        server()->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        m_onEvent = [this](const RecordedEvent& event) {
            if (event.type == NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
                network()->sendCommandToServer(QStringLiteral("OPLOGIN"),
                                               loginArgs(QStringLiteral("s3cret pass")));
        };
        startConnecting();
        // On a timeout the QTRY macro executes a return. Inside this lambda it leaves just the
        // lambda, so the hook below is cleared in that case too.
        [this] {
            QTRY_COMPARE_WITH_TIMEOUT(network()->networkState(),
                                      NetworkState(NetworkState::LoggedIn), generousWaitMs);
        }();
        // A hook left in place would answer a later authentication request with a second login,
        // which the reconnect test must be able to notice.
        m_onEvent = nullptr;
    }

    // The login's acknowledgement may still be on its way: its reply queues a
    // turn, which would take the next batch's first turn.
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!network()->isBusy(), generousWaitMs); }

    // Copies the event, as the reference is good only during the emission. The type decides which
    // derived class the cast may assume.
    void onNetworkEvent(const NetworkEvent& event)
    {
        RecordedEvent recorded{event.type(), network()->networkState(), {}, 0, {}, {}};
        if (event.type() == NetworkEvent::TypeChatServerNetworkEvent) {
            const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
            recorded.name = chatServerEvent.name();
            recorded.transactionId = chatServerEvent.transactionId();
            recorded.argsString = chatServerEvent.argsString();
        } else if (event.type() == NetworkEvent::TypeOperatorLoginErrorNetworkEvent) {
            recorded.message = static_cast<const OperatorLoginErrorNetworkEvent&>(event).message();
        }
        // Stored before the hook runs, so a hook that counts events already finds this one.
        m_events.append(recorded);
        // The hook gets the local copy, not the list's element. It may send commands that lead to
        // further events, and a growing list would invalidate a reference into it.
        if (m_onEvent)
            m_onEvent(recorded);
    }

    QList<NetworkEvent::NetworkEventType> eventTypes() const
    {
        QList<NetworkEvent::NetworkEventType> types;
        for (const RecordedEvent& event : m_events)
            types.append(event.type);
        return types;
    }

    RecordedEvent lastEventOf(NetworkEvent::NetworkEventType type) const
    {
        // Searches from the newest event backwards.
        for (auto it = m_events.crbegin(); it != m_events.crend(); ++it) {
            if (it->type == type)
                return *it;
        }
        // Nothing found: the id -1 and the empty name match no event the tests wait for, so this
        // can be polled before the event exists.
        return RecordedEvent{type, NetworkState(), {}, -1, {}, {}};
    }

    // Includes the events of the login, which is why tests compare with a count taken beforehand.
    int chatServerEventCount() const
    {
        return int(eventTypes().count(NetworkEvent::TypeChatServerNetworkEvent));
    }

    std::unique_ptr<ManualClock> m_clock;
    // Declared after the clock and so destroyed before it, which keeps the order of cleanup() even
    // if that did not run.
    LoopbackConnection m_loopback;
    QList<RecordedEvent> m_events;
    // Runs synchronously within the network's emission. Hooks that capture a test's local
    // variables by reference must be cleared before those variables go away if events can still
    // come.
    std::function<void(const RecordedEvent&)> m_onEvent;
};

// Provides a QCoreApplication, whose event loop the sockets need, without requiring a display.
QTEST_GUILESS_MAIN(TestNetworkTraffic)
#include "tst_network_traffic.moc"
