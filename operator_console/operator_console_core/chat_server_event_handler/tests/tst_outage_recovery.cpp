#include "account_model_events.h"
#include "args.h"
#include "controller.h"
#include "controller_texts.h"
#include "impl/chat_server_event_handler_texts.h"
#include "impl/http_channel.h"
#include "impl/network_impl.h"
#include "impl/sync_manager.h"
#include "logged_network_access_manager.h"
#include "model.h"
#include "network.h"
#include "prime/log_text.h"
#include "room.h"
#include "room_pool.h"
#include "test_case/test_case_config.h"
#include "text_message_pool.h"
#include "time/clock.h"

#include "fake_chat_server.h"
#include "generous_wait.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "profile_assembly.h"
#include "simulated_account.h"
#include "simulated_chat_service.h"
#include "simulated_site_day.h"
#include "site_day_player.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;
using chat_service_sim::SimulatedSiteDay;
using chat_service_sim::SiteDayPlayer;

namespace {

// Moves the program's clock and fires every timer of the given objects whose
// interval has passed on it, as if that much time had gone by: the failure
// detection of the connection waits 10 to 60 s, which the system's timers
// would take in real time before they look at the clock.
class TimeDriver
{
public:
    TimeDriver(ManualClock* clock, QList<QObject*> roots)
        : m_clock(clock)
        , m_roots(std::move(roots))
    {}

    void advance(qint64 millis, qint64 step = 100)
    {
        for (qint64 done = 0; done < millis; done += step) {
            m_clock->advance(step);
            QList<QTimer*> timers;
            for (QObject* root : std::as_const(m_roots)) {
                if (root)
                    timers += root->findChildren<QTimer*>();
            }
            QHash<QTimer*, Track> tracks;
            for (QTimer* timer : std::as_const(timers)) {
                // Zero-time timers run in the event loop below.
                if (!timer->isActive() || timer->interval() < 50)
                    continue;
                Track track = m_tracks.value(timer);
                // A timer started anew since the last step counts from now.
                if (timer->remainingTime() > track.lastRemaining + 50 || track.timer != timer)
                    track = Track{timer, 0, timer->remainingTime()};
                track.driven += step;
                track.lastRemaining = timer->remainingTime();
                tracks.insert(timer, track);
            }
            m_tracks = tracks;
            for (auto it = m_tracks.begin(); it != m_tracks.end(); ++it) {
                QPointer<QTimer> timer = it.key();
                if (!timer || !timer->isActive() || it->driven < timer->interval())
                    continue;
                it->driven = 0;
                if (timer->isSingleShot())
                    timer->stop();
                QMetaObject::invokeMethod(timer, "timeout");
            }
            QCoreApplication::processEvents();
        }
    }

private:
    struct Track
    {
        QTimer* timer = nullptr;
        qint64 driven = 0;
        int lastRemaining = 0;
    };

    ManualClock* m_clock;
    QList<QObject*> m_roots;
    QHash<QTimer*, Track> m_tracks;
};

} // namespace

// The real connection, model, controller and event handler of one profile
// against the simulated service while chat servers fail: what the operator
// types arrives once and in order, and the console comes back logged in.
class OutageRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_service = std::make_unique<SimulatedChatService>(QStringLiteral("acme"));
    }

    void cleanup()
    {
        if (!m_report.isEmpty())
            qInfo().noquote() << m_report;
        m_report.clear();
        m_driver.reset();
        m_profile.reset();
        m_service.reset();
        TestCaseConfig::instance()->setData(QString());
        m_clock.reset();
        m_given.clear();
        m_arrived.clear();
        m_arrivedIds.clear();
        m_states.clear();
        m_loginServer = nullptr;
    }

    void theOnlyChatServerRefusesConnections()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        FakeChatServer* server = m_service->chatServer();
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        operatorWrites(5);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && messageFrames().size() == 5, generousWaitMs);

        server->setRefusingConnections(true);
        const qint64 failedAt = Clock::monotonicMillis();
        // The operator keeps writing while the console lets it.
        for (int i = 0; i < 100; ++i) {
            operatorWrites(1);
            m_driver->advance(300);
        }
        server->setRefusingConnections(false);
        const qint64 backAt = Clock::monotonicMillis();
        driveWhileOffline();
        QTRY_VERIFY2_WITH_TIMEOUT(drive() && isLoggedInWithRoom(roomId),
                                  qPrintable(m_states.join('\n')), 2 * generousWaitMs);
        const qint64 loggedInAt = Clock::monotonicMillis();
        QTRY_VERIFY2_WITH_TIMEOUT(drive() && messageFrames() == m_given,
                                  qPrintable(messageFrames().join(' ') + '\n' + m_given.join(' ')),
                                  generousWaitMs);
        m_report = m_states.join('\n') + '\n' +
                   QStringLiteral("outage %1 ms, logged in again %2 ms after the server "
                                  "came back, %3 messages given")
                       .arg(backAt - failedAt)
                       .arg(loggedInAt - backAt)
                       .arg(m_given.size());
        checkRoom(roomId);
    }

    void oneOfTwoChatServersGoesSilent()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(2);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        FakeChatServer* first = usedServer();
        QVERIFY(first);
        operatorWrites(5);
        QTRY_VERIFY2_WITH_TIMEOUT(pump() && messageFrames().size() == 5,
                                  qPrintable(m_states.join('\n') + '\n' +
                                             messageFrames().join(' ') + '\n' + m_given.join(' ')),
                                  generousWaitMs);

        first->setStreamsSilent(true);
        first->setPollsSilent(true);
        first->setCommandsSilent(true);
        first->abortStreams();
        const qint64 failedAt = Clock::monotonicMillis();
        // Time runs until the console notices; then the move itself takes no time.
        for (int i = 0; i < 200 && m_profile->network()->networkState() ==
                                       NetworkState(NetworkState::LoggedIn);
             ++i) {
            operatorWrites(1);
            m_driver->advance(300);
        }
        const qint64 noticedAt = Clock::monotonicMillis();
        QTRY_VERIFY2_WITH_TIMEOUT(pump() && usedServer() != first && isLoggedInWithRoom(roomId),
                                  qPrintable(m_states.join('\n')), generousWaitMs);
        const qint64 loggedInAt = Clock::monotonicMillis();
        QCOMPARE(loggedInAt, noticedAt);
        operatorWrites(3);
        QTRY_VERIFY2_WITH_TIMEOUT(drive() && messageFrames() == m_given,
                                  qPrintable(messageFrames().join(' ') + '\n' + m_given.join(' ')),
                                  generousWaitMs);
        m_report = m_states.join('\n') + '\n' +
                   QStringLiteral("logged in on the other chat server %1 ms after the "
                                  "first went silent")
                       .arg(loggedInAt - failedAt);
        QVERIFY2(recorder.texts(QtWarningMsg).filter("Server re-sent:").isEmpty(),
                 qPrintable(recorder.texts(QtWarningMsg).join('\n')));
        checkRoom(roomId);
    }

    void keptCommandsAfterALongOrShortOutage_data()
    {
        QTest::addColumn<qint64>("outageMillis");
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("half a minute: sent after the login") << qint64(30000) << false;
        QTest::newRow("eleven minutes: past the bound") << qint64(11 * 60 * 1000) << true;
    }
    void keptCommandsAfterALongOrShortOutage()
    {
        QFETCH(qint64, outageMillis);
        QFETCH(bool, givenUp);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        // A chat the service will have closed by the time the console is back.
        constexpr qint64 endingRoomId = 777;
        Model* model = m_profile->model();
        model->roomPool()->createOrUpdateRoom(endingRoomId, RoomRelationType::Talker, "Ending", "",
                                              RoomStatus::Regular, "", true);
        QStringList appeals;
        connect(model, &Model::modelEvent, this, [&](const ModelEvent& event) {
            if (event.type() == ModelEventType::AppealToUser)
                appeals << static_cast<const AppealToUserModelEvent&>(event).text();
        });

        // No digest request of the session's own joins the kept commands: the
        // count below then tells a command kept twice from one kept once.
        auto* syncManager = m_profile->controller()->findChild<controller_impl::SyncManager*>();
        QVERIFY(syncManager);
        for (QTimer* timer : syncManager->findChildren<QTimer*>())
            timer->stop();
        // Nor one sent before the outage and not yet acknowledged.
        QTRY_VERIFY_WITH_TIMEOUT(drive() && networkImpl()->unacknowledgedFrameCount() == 0,
                                 generousWaitMs);
        FakeChatServer* server = m_service->chatServer();
        server->setRefusingConnections(true);
        operatorWrites(3);
        m_profile->controller()->sendTextMessageToChatServer("to the ended chat", endingRoomId);
        const QStringList kept = m_given;
        while (!m_profile->network()->networkState().isOffline())
            m_driver->advance(300);
        QCOMPARE(keptCommandCount(), 4);
        m_driver->advance(outageMillis, 1000);
        server->setRefusingConnections(false);
        driveWhileOffline();
        QTRY_VERIFY_WITH_TIMEOUT(drive() && isLoggedInWithRoom(roomId), generousWaitMs);
        QCOMPARE(keptCommandCount(), 0);

        const auto notices = [&] {
            QStringList texts;
            for (const TextMessage& message :
                 model->roomPool()->findRoomById(roomId)->textMessagePool()->textMessages()) {
                if (message.isLocal())
                    texts << message.text();
            }
            return texts;
        };
        if (givenUp) {
            QCOMPARE(notices(),
                     QStringList{ControllerTexts::messagesNotDelivered() + '\n' + kept.join('\n')});
            // Frames leave in order: a message written now arrives after
            // anything the console still meant to send.
            operatorWrites(1);
            QTRY_COMPARE_WITH_TIMEOUT((drive(), messageFrames()), QStringList{m_given.last()},
                                      generousWaitMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(drive() && messageFrames() == kept, generousWaitMs);
            QCOMPARE(notices(), QStringList());
        }
        checkRoom(roomId);
        // The chat that ended has no place to show it: one appeal says it.
        QCOMPARE(appeals.size(), 1);
        QVERIFY(appeals.first().endsWith("\nto the ended chat"));
        QVERIFY(!messageFrames().contains("to the ended chat"));
    }

    void commandAnswersStall()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        FakeChatServer* server = m_service->chatServer();
        operatorWrites(3);
        server->setCommandsSilent(true);
        for (int i = 0; i < 84; ++i) {
            operatorWrites(1);
            m_driver->advance(300);
        }
        server->setCommandsSilent(false);
        QTRY_VERIFY2_WITH_TIMEOUT(drive() && messageFrames() == m_given,
                                  qPrintable(messageFrames().join(' ')), generousWaitMs);
        QCOMPARE(m_profile->network()->networkState(), NetworkState(NetworkState::LoggedIn));
        checkRoom(roomId);
        QVERIFY(recorder.texts(QtWarningMsg).filter("Fail to deliver").isEmpty());
    }

    // The operator and the service both send as fast as they can: whatever
    // the service handled is never reported as lost.
    void aFlood()
    {
        constexpr qint64 eventCostMillis = 40;
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        // A console slower than the service: each event costs it this much of
        // the clock, so what the service sends waits in the console's queue.
        const QMetaObject::Connection slowness = connect(
            m_profile->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
                if (event.type() == NetworkEvent::TypeChatServerNetworkEvent)
                    m_clock->advance(eventCostMillis);
            });
        for (int i = 0; i < 10; ++i) {
            operatorWrites(30);
            m_driver->advance(200);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(drive() && messageFrames() == m_given,
                                  qPrintable(messageFrames().join(' ')), generousWaitMs);
        // Long enough for every frame to have had its five sends.
        m_driver->advance(60000, 500);
        const QStringList failed = recorder.texts(QtWarningMsg).filter("Fail to deliver");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
        // The room is compared with the service's while the clock stands still.
        disconnect(slowness);
        checkRoom(roomId);
    }

    // The service sends far more than a slowed console handles while the
    // operator writes: the console stops reading, and the service's
    // acknowledgements of the operator's texts wait unread behind the flood
    // for minutes of the console's clock. No text the service acted on is
    // reported as lost, and the console is back online once the flood is read.
    void aFloodOfEventsOnASlowConsole()
    {
        constexpr qint64 eventCostMillis = 10;
        // More than the console queues before it stops reading.
        constexpr int floodEvents = 16000;
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        FakeChatServer* server = m_service->chatServer();
        const QMetaObject::Connection slowness = connect(
            m_profile->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
                if (event.type() == NetworkEvent::TypeChatServerNetworkEvent)
                    m_clock->advance(eventCostMillis);
            });
        // Typing notes with long nick lists, 11 MB in all, of a chat this
        // console does not show: the notes the service sends again later
        // cannot hide the marker that tells when all was read.
        Args typing;
        typing.addInt64(roomId + 1);
        typing.add(QString(640, QLatin1Char('n')));
        for (int i = 0; i < floodEvents; ++i)
            server->sendEvent(QStringLiteral("TypingStatusChangedEvent"), typing.toArgsString());
        for (int i = 0; i < 10; ++i) {
            operatorWrites(1);
            m_driver->advance(200);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(pump() && messageFrames() == m_given,
                                  qPrintable(messageFrames().join(' ')), generousWaitMs);
        // A note sent after the flood: once the console has read it, it has read the flood.
        Args marker;
        marker.addInt64(roomId + 2);
        marker.add(QStringLiteral("marker"));
        server->sendEvent(QStringLiteral("TypingStatusChangedEvent"), marker.toArgsString());
        const QString seen = QStringLiteral("Room not fond by roomId= %1").arg(roomId + 2);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && recorder.texts().contains(seen), generousWaitMs);
        // Long enough for every frame to have had its five sends.
        m_driver->advance(60000, 500);
        disconnect(slowness);
        const QStringList failed = recorder.texts(QtWarningMsg).filter("Fail to deliver");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        QVERIFY2(isLoggedInWithRoom(roomId), qPrintable(m_states.join('\n')));
        for (const TextMessage& message : m_profile->model()
                                              ->roomPool()
                                              ->findRoomById(roomId)
                                              ->textMessagePool()
                                              ->textMessages())
            QVERIFY(!message.text().startsWith(ControllerTexts::messagesNotDelivered()));
        QTRY_COMPARE_WITH_TIMEOUT((drive(), networkImpl()->unacknowledgedFrameCount()), 0,
                                  generousWaitMs);
        m_report = QStringLiteral("%1 events of the service, %2 ms of the console's clock")
                       .arg(floodEvents)
                       .arg(Clock::monotonicMillis());
    }

    // A message beyond the bound of a script block is not read whole: its
    // room shows one trace of it, and the frame is acknowledged, so the
    // service does not send it again.
    void aMessageTooLargeToShow()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        FakeChatServer* server = m_service->chatServer();
        const QString networkString = visitorMessageFrame(
            Q_INT64_C(900000001), roomId, QString(5 * 1024 * 1024, QLatin1Char('w')));
        const qint64 frameId = server->sendFrame(networkString);
        const auto traces = [&] {
            int count = 0;
            for (const TextMessage& message : m_profile->model()
                                                  ->roomPool()
                                                  ->findRoomById(roomId)
                                                  ->textMessagePool()
                                                  ->textMessages()) {
                if (message.isLocal() &&
                    message.text() == ChatServerEventHandlerTexts::messageTooLarge())
                    ++count;
            }
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT((pump(), traces()), 1, generousWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(drive() && server->receivedAcknowledgements().contains(frameId),
                                 generousWaitMs);
        // A note of a chat the console does not show, sent after everything
        // else: once the console has read it, it has read all before it.
        const auto readAll = [&](qint64 markerRoomId) {
            Args typing;
            typing.addInt64(markerRoomId);
            typing.add(QStringLiteral("marker"));
            server->sendEvent(QStringLiteral("TypingStatusChangedEvent"), typing.toArgsString());
            const QString seen = QStringLiteral("Room not fond by roomId= %1").arg(markerRoomId);
            QTRY_VERIFY_WITH_TIMEOUT(pump() && recorder.texts().contains(seen), generousWaitMs);
        };
        // The service's re-send time passes several times over.
        // Frames of the day whose acknowledgements are still on their way may
        // come again meanwhile; only the large one counts here.
        const QString resentTooLarge = QStringLiteral("Server re-sent a frame too large to read");
        m_driver->advance(60000, 500);
        readAll(roomId + 1);
        QVERIFY(recorder.texts(QtWarningMsg).filter(resentTooLarge).isEmpty());
        // Were it sent again all the same, it would be known.
        server->sendFrameWithId(frameId, networkString);
        readAll(roomId + 2);
        QCOMPARE(traces(), 1);
        QCOMPARE(recorder.texts(QtWarningMsg).filter(resentTooLarge).size(), 1);
        QVERIFY(isLoggedInWithRoom(roomId));
    }

    // A message of a megabyte, within the bound, is read whole, while each
    // debug line on its way holds only its head.
    void aLargeMessageIsReadWholeAndLoggedCut()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        start(1);
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        const qint64 textMessageId = Q_INT64_C(900000002);
        const QString text = QStringLiteral("word ").repeated(200 * 1024) + QStringLiteral("end");
        m_service->chatServer()->sendFrame(visitorMessageFrame(textMessageId, roomId, text));
        const auto shown = [&] {
            return m_profile->model()
                ->roomPool()
                ->findRoomById(roomId)
                ->textMessagePool()
                ->findTextMessageById(textMessageId);
        };
        QTRY_VERIFY_WITH_TIMEOUT(pump() && !shown().isNull(), generousWaitMs);
        QCOMPARE(shown().text().size(), text.size());
        QVERIFY(shown().text().endsWith(QStringLiteral("word end")));
        for (const RecordedMessage& message : recorder.messages()) {
            QVERIFY2(message.text.size() < 2 * LogText::maxPrintedFormLength,
                     qPrintable(QStringLiteral("%1 characters: %2")
                                    .arg(message.text.size())
                                    .arg(message.text.left(200))));
        }
    }

private:
    // A visitor's message "MessageCreatedEvent" as the service frames it.
    static QString visitorMessageFrame(qint64 textMessageId, qint64 roomId, const QString& text)
    {
        Args message;
        message.addInt64(textMessageId);
        message.addInt64(roomId);
        message.addInt64(Clock::currentMSecsSinceEpoch());
        message.addInt64(1);
        message.add(QStringLiteral("Visitor"));
        message.addInt64(1);
        message.add(text);
        message.add(QStringLiteral("visitor"));
        message.addInt64(0);
        message.addInt64(0);
        message.addInt64(-1);
        message.addInt64(0);
        message.add(QString());
        message.addInt64(1);
        return QStringLiteral("MessageCreatedEvent 4242 ") + message.toArgsString();
    }

    void start(int chatServers)
    {
        QVERIFY(m_service->start(chatServers));
        m_service->allowPlainLogin();
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText());
        m_profile = std::make_unique<ProfileAssembly>();
        m_service->route(m_profile->network()->networkAccessManager());
        m_day = std::make_unique<SimulatedSiteDay>(11, Clock::currentMSecsSinceEpoch(), 4, 600000);
        // Both chat servers serve the one account: the day plays at each, and
        // a login at the second finds the first's state.
        m_player = SiteDayPlayer::attach(*m_day, m_service->chatServers(), m_profile.get());
        for (FakeChatServer* server : m_service->chatServers()) {
            connect(server, &FakeChatServer::frameReceived, this,
                    &OutageRecoveryTest::onFrameReceived);
            connect(server, &FakeChatServer::loginAccepted, this,
                    [this, server] { m_loginServer = server; });
        }
        m_driver = std::make_unique<TimeDriver>(m_clock.get(),
                                                QList<QObject*>{m_profile.get(), m_service.get()});
        connect(m_profile->network(), &Network::networkEvent, this,
                [this](const NetworkEvent& event) {
                    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                        m_states << QStringLiteral("%1 %2")
                                        .arg(Clock::monotonicMillis())
                                        .arg(m_profile->network()->networkState().name());
                });
        m_profile->network()->connectToChatServer();
        QTRY_VERIFY_WITH_TIMEOUT(
            drive() && isLoggedInWithRoom(SimulatedSiteDay::runningRoomIdValue), generousWaitMs);
    }

    bool drive()
    {
        m_driver->advance(100);
        return true;
    }

    bool pump() { return m_profile->pumpPolling(); }

    // Between two connection attempts nothing is on the wire: the clock may
    // run to the next attempt without waiting for loopback traffic.
    void driveWhileOffline()
    {
        for (int i = 0; i < 1000 && m_profile->network()->networkState() ==
                                        NetworkState(NetworkState::TemporaryFailureOffline);
             ++i)
            m_driver->advance(100);
    }

    network_core_impl::NetworkImpl* networkImpl() const
    {
        return static_cast<network_core_impl::NetworkImpl*>(m_profile->network());
    }

    int keptCommandCount() const { return networkImpl()->keptCommandCount(); }

    // Nothing is on its way to the console: the visitors have given every
    // answer they had in mind, and the service has acknowledged every
    // command (its own answers to them went out before the acknowledgement).
    bool isQuiet() const
    {
        return !m_player->account()->hasPendingReplies() &&
               networkImpl()->unacknowledgedFrameCount() == 0 && keptCommandCount() == 0;
    }

    bool isLoggedInWithRoom(qint64 roomId) const
    {
        const Model* model = m_profile->model();
        const Room* room = model->roomPool()->findRoomById(roomId);
        return m_profile->network()->networkState() == NetworkState(NetworkState::LoggedIn) &&
               model->isOperatorConsoleStateLoaded() && room && room->isRoomStateLoaded();
    }

    // The operator writes into the running chat, while the console lets it.
    void operatorWrites(int count)
    {
        const qint64 roomId = SimulatedSiteDay::runningRoomIdValue;
        for (int i = 0; i < count; ++i) {
            if (m_profile->network()->networkState().isOffline() ||
                !m_profile->model()->roomPool()->findRoomById(roomId))
                return;
            const QString text = QStringLiteral("op-%1").arg(m_given.size() + 1);
            m_profile->controller()->sendTextMessageToChatServer(text, roomId);
            m_given << text;
        }
    }

    // The texts of the MESSAGE commands the service acted on, in the order
    // they arrived at any of its chat servers: a frame sent again under its
    // id is acted on once.
    QStringList messageFrames() const { return m_arrived; }

    void onFrameReceived(const ReceivedFrame& frame)
    {
        if (frame.isRepeat)
            return;
        if (frame.command != QLatin1String("MESSAGE") || m_arrivedIds.contains(frame.dataFrameId))
            return;
        m_arrivedIds.insert(frame.dataFrameId);
        Args args;
        QString text;
        if (args.loadFromArgsString(frame.networkString.section(' ', 2)) &&
            args.getString(2, &text))
            m_arrived << text;
    }

    // A marker sent now shows, once the console has it, that the console has
    // read everything the service sent before.
    void settle(qint64 roomId, const QString& marker)
    {
        Args typing;
        typing.addInt64(roomId);
        typing.add(marker);
        usedServer()->sendEvent(QStringLiteral("TypingStatusChangedEvent"), typing.toArgsString());
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && m_profile->model()->roomPool()->findRoomById(roomId) &&
                m_profile->model()->roomPool()->findRoomById(roomId)->typingNickNames() == marker,
            generousWaitMs);
    }

    // The chat server that accepted the console's last login.
    FakeChatServer* usedServer() const { return m_loginServer; }

    // The room shows each of the operator's messages that the service acted
    // on once, in the order given.
    void checkRoom(qint64 roomId)
    {
        const auto mine = [&] {
            QStringList texts;
            if (const Room* room = m_profile->model()->roomPool()->findRoomById(roomId)) {
                for (const TextMessage& message : room->textMessagePool()->textMessages()) {
                    if (message.text().startsWith(QLatin1String("op-")))
                        texts << message.text();
                }
            }
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(mine(), messageFrames(), generousWaitMs);
        // Each message of either side once, and the service's digest agrees.
        QSet<qint64> ids;
        for (const TextMessage& message : m_profile->model()
                                              ->roomPool()
                                              ->findRoomById(roomId)
                                              ->textMessagePool()
                                              ->textMessages()) {
            QVERIFY(!ids.contains(message.textMessageId()));
            ids.insert(message.textMessageId());
        }
        // Whatever was on its way has arrived before the marker: the console
        // then holds what the service holds, and the digests agree.
        QTRY_VERIFY_WITH_TIMEOUT(drive() && isQuiet(), generousWaitMs);
        m_player->sendDue();
        settle(roomId, QStringLiteral("Settled"));
        QCOMPARE(controller_impl::SyncManager::digest(
                     m_profile->model()->roomPool()->findRoomById(roomId)),
                 m_player->account()->digest(roomId));
    }

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SimulatedChatService> m_service;
    std::unique_ptr<ProfileAssembly> m_profile;
    std::unique_ptr<SimulatedSiteDay> m_day;
    std::unique_ptr<TimeDriver> m_driver;
    QStringList m_given;
    QStringList m_arrived;
    FakeChatServer* m_loginServer = nullptr;
    QPointer<SiteDayPlayer> m_player;
    QSet<qint64> m_arrivedIds;
    // The network states with the clock's time, for the report.
    QStringList m_states;
    // The figures of a test, shown once its messages are no longer held.
    QString m_report;
};

QTEST_MAIN(OutageRecoveryTest)
#include "tst_outage_recovery.moc"
