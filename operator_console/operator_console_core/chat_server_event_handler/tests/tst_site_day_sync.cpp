/*
 * Plays a simulated day on a site to a profile with its real connection, model and controller,
 * served by a simulated chat service. The day moves on when a test advances the manual clock and
 * calls sendDue(); the waits then call pump() until the console has taken the events in. One test
 * accepts a visitor's call, chats and compares the message digests. The other invites a visitor
 * and follows the invitation into the room the service opens for it.
 */
#include "args.h"
#include "controller.h"
#include "logged_network_access_manager.h"
#include "model.h"
#include "network.h"
#include "room.h"
#include "room_pool.h"
#include "test_case/test_case_config.h"
#include "text_message_pool.h"
#include "time/clock.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "fake_chat_server.h"
#include "generous_wait.h"
#include "manual_clock.h"
#include "message_recorder.h"
#include "profile_assembly.h"
#include "simulated_account.h"
#include "simulated_chat_service.h"
#include "simulated_site_day.h"
#include "site_day_player.h"

#include <QSet>
#include <QTest>

#include <limits>
#include <memory>

using chat_service_sim::FakeChatServer;
using chat_service_sim::ReceivedFrame;
using chat_service_sim::SimulatedChatService;
using chat_service_sim::SimulatedSiteDay;
using chat_service_sim::SiteDayPlayer;

// A simulated day on the site, played to the real connection, model,
// controller and event handler of one profile; after a chat the console's
// message lists must match the service's, each message held once.
class SiteDaySyncTest : public QObject
{
    Q_OBJECT

private slots:
    // The clock is replaced before anything else is built. The service's override text is put into
    // the shared test configuration before the profile is assembled, so the profile is built under
    // it.
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_service = std::make_unique<SimulatedChatService>(QStringLiteral("acme"));
        QVERIFY(m_service->start(1));
        m_service->allowPlainLogin();
        TestCaseConfig::instance()->setData(m_service->testCaseOverrideText());
        m_server = m_service->chatServer();
        m_profile = std::make_unique<ProfileAssembly>();
        m_service->route(m_profile->network()->networkAccessManager());
    }

    // Takes everything down in the reverse order of init(): the profile goes before the service it
    // talks to, and the clock goes last. The shared configuration is emptied so that it does not
    // leak into the next test.
    void cleanup()
    {
        m_player = nullptr;
        m_profile.reset();
        m_service.reset();
        TestCaseConfig::instance()->setData(QString());
        m_clock.reset();
    }

    void aScriptedChatEndsWithTheServiceDigest()
    {
        // Created before the connection is made, so the checks at the end cover the log messages
        // of the whole run.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        const SimulatedSiteDay day(11, Clock::currentMSecsSinceEpoch(), 6, 120000);
        m_player = SiteDayPlayer::attach(day, m_server, m_profile.get());
        Model* model = m_profile->model();
        Controller* controller = m_profile->controller();

        m_profile->network()->connectToChatServer();
        // The condition is evaluated again on each retry, and pump() stands first in it, so the
        // connection is polled before the model is looked at. A wait on the model alone might see
        // no progress.
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->isOperatorConsoleStateLoaded(), generousWaitMs);
        QCOMPARE(model->myOperatorSessionId(), day.myOperatorSessionId());
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->roomPool()->containsRoomId(day.runningRoomId()),
                                 generousWaitMs);

        // The day goes on until its first call that a colleague would take.
        qint64 roomId = 0;
        for (const chat_service_sim::SimulatedEvent& event : day.events())
            if (!roomId && event.unlessAcceptedRoomId != 0)
                roomId = event.unlessAcceptedRoomId;
        QVERIFY2(roomId, "the day has no call");
        qint64 callsAt = -1;
        // Finds when the service opens that room. The space after the id matters: without it, room
        // 12 would also match arguments that start with "123".
        for (const chat_service_sim::SimulatedEvent& event : day.events())
            if (callsAt < 0 && event.name == QLatin1String("StartRoomStateLoadingEvent") &&
                event.argsString.startsWith(QString::number(roomId) + ' '))
                callsAt = event.atMillis;
        QVERIFY(callsAt >= 0);
        // Time moves in steps of 500 ms, with the rest added after the loop: for a call at 1700
        // the loop stops at 1500 and the last step is 200. The clock thus lands exactly on the
        // call and not beyond it.
        for (qint64 at = 500; at <= callsAt; at += 500) {
            m_clock->advance(500);
            m_player->sendDue();
        }
        m_clock->advance(callsAt % 500);
        m_player->sendDue();
        QTRY_VERIFY_WITH_TIMEOUT(pump() && roomOf(roomId) && roomOf(roomId)->isRoomStateLoaded() &&
                                     roomOf(roomId)->textMessagePool()->textMessages().size() == 1,
                                 generousWaitMs);
        QCOMPARE(roomOf(roomId)->status(), RoomStatus::VisitorCalling);

        // The console has to hear back from the service: the room turns regular when the answer
        // arrives, hence the wait.
        controller->acceptVisitorCall(roomId);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && roomOf(roomId) &&
                                     roomOf(roomId)->status() == RoomStatus::Regular,
                                 generousWaitMs);

        // Messages both ways: the operator writes, the visitor answers.
        const qsizetype before = roomOf(roomId)->textMessagePool()->textMessages().size();
        controller->sendTextMessageToChatServer("Hello, how can I help?", roomId);
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && roomOf(roomId)->textMessagePool()->textMessages().size() == before + 1,
            generousWaitMs);
        // The visitor's answer depends on the manual clock, so it would not come by waiting. The
        // clock is moved after the operator's own message has arrived, which lets the two arrivals
        // be checked one at a time.
        m_clock->advance(chat_service_sim::SimulatedAccount::replyDelayMillis + 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && roomOf(roomId)->textMessagePool()->textMessages().size() == before + 2,
            generousWaitMs);
        // The last is the visitor's answer.
        QVERIFY(roomOf(roomId)->textMessagePool()->textMessages().last().senderSessionId() !=
                day.myOperatorSessionId());
        controller->sendTextMessageToChatServer("Thanks, one moment", roomId);
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && roomOf(roomId)->textMessagePool()->textMessages().size() == before + 3,
            generousWaitMs);

        // The day runs on a little, then the digests go out.
        for (int step = 0; step < 20; ++step) {
            m_clock->advance(500);
            m_player->sendDue();
        }
        QTRY_VERIFY_WITH_TIMEOUT(pump() && m_player->isStarted(), generousWaitMs);
        askSyncAndSettle(1);
        // A second round: any "SYNC" the first answer caused went out before it.
        askSyncAndSettle(2);

        QStringList differing;
        // A "SYNC" frame means the console found a digest that differs from its own list. The
        // frames are collected whole, so a failure shows which rooms were concerned.
        for (const ReceivedFrame& frame : m_server->receivedFrames())
            if (frame.command == QLatin1String("SYNC"))
                differing.append(frame.networkString);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join('\n')));

        // The digests named every room of the console, and each room holds
        // each message once.
        const ReceivedFrame ask = lastFrame("ASK_SYNC");
        Args askArgs;
        // Drops the first two fields of the frame and reads the rest as arguments.
        QVERIFY(askArgs.loadFromArgsString(ask.networkString.section(' ', 2)));
        QString pairs;
        QVERIFY(askArgs.getString(0, &pairs));
        QSet<qint64> named;
        const QStringList numbers = pairs.split(',');
        // The list is flat, with a room id at every even position: "5,9,7,4" names rooms 5 and 7.
        for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
            named.insert(numbers[i].toLongLong());
        const QList<qint64> roomIds = model->roomPool()->roomIds();
        // Compared as sets, since the order of the rooms in the digest does not matter.
        QCOMPARE(named, QSet<qint64>(roomIds.cbegin(), roomIds.cend()));
        QVERIFY(named.contains(roomId));
        for (const Room* room : model->roomPool()->rooms()) {
            QSet<qint64> ids;
            for (const TextMessage& message : room->textMessagePool()->textMessages()) {
                QVERIFY2(!ids.contains(message.textMessageId()),
                         qPrintable(QStringLiteral("message %1 twice in room %2")
                                        .arg(message.textMessageId())
                                        .arg(room->roomId())));
                ids.insert(message.textMessageId());
            }
        }
        // Counted by text and not by id: a second copy of the operator's message under another id
        // would pass the check above.
        int mine = 0;
        for (const TextMessage& message : roomOf(roomId)->textMessagePool()->textMessages())
            mine += message.text() == QLatin1String("Hello, how can I help?");
        QCOMPARE(mine, 1);
        // Every command of the chat was one the service serves, and nothing went wrong.
        QVERIFY2(recorder.criticals() == 0, qPrintable(recorder.texts(QtCriticalMsg).join('\n')));
        // Visitors outside the console's rooms came only while it monitored them: never.
        QVERIFY2(!recorder.texts(QtWarningMsg)
                      .contains(QStringLiteral(
                          "Visitor without Room update while visitor monitoring is off.")),
                 qPrintable(recorder.texts(QtWarningMsg).join('\n')));
        QVERIFY2(!recorder.texts().join('\n').contains(QLatin1String("Not answered:")),
                 qPrintable(recorder.texts().join('\n')));
    }

    void anInvitationBecomesTheVisitorsRoom()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        const SimulatedSiteDay day(11, Clock::currentMSecsSinceEpoch(), 12, 120000);
        m_player = SiteDayPlayer::attach(day, m_server, m_profile.get());
        Model* model = m_profile->model();
        m_profile->network()->connectToChatServer();
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->isOperatorConsoleStateLoaded(), generousWaitMs);

        // The visitor list is open: the service sends the visitors on the site,
        // one of them there since before the login and in no chat.
        model->visitorPool()->setVisitorMonitoringOn();
        const qint64 visitorId = day.visitors().at(1).visitorId;
        // The test depends on this visitor being on the site from the start; the check makes a
        // change in the simulated day fail here and not in a later wait.
        QCOMPARE(day.visitors().at(1).arrivesAtMillis, 0);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && model->isVisitorInvitable(visitorId), generousWaitMs);
        model->roomPool()->startProactiveChat(visitorId);
        // The proactive room is the console's own and has this fixed id, the largest qint64. It
        // exists as soon as the chat is started, so it is checked without a wait.
        const qint64 proactiveId = std::numeric_limits<qint64>::max();
        QVERIFY(roomOf(proactiveId));
        m_profile->controller()->sendTextMessageToChatServer("Can I help you find something?",
                                                             proactiveId);
        QVERIFY(roomOf(proactiveId)->isProactivePending());
        // The first text to a proactive room goes out as a POPUP command with the visitor's id as
        // its first argument. Until the frame arrives lastFrame() returns an empty one, so the
        // comparison simply fails and is tried again.
        QTRY_COMPARE_WITH_TIMEOUT(
            lastFrame("POPUP").networkString.section(' ', 2).section(' ', 0, 0),
            QString::number(visitorId), generousWaitMs);

        // The service opens the visitor's room with the text as its first message.
        const auto invited = [&]() -> Room* {
            for (Room* room : model->roomPool()->rooms())
                if (!room->isProactive() && room->roomId() != day.runningRoomId())
                    return room;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pump() && invited() && invited()->isRoomStateLoaded() &&
                                     !model->isVisitorInvitable(visitorId),
                                 generousWaitMs);
        const qint64 roomId = invited()->roomId();
        QCOMPARE(invited()->status(), RoomStatus::Regular);
        QCOMPARE(invited()->textMessagePool()->textMessages().size(), 1);
        QCOMPARE(invited()->textMessagePool()->textMessages().first().senderSessionId(),
                 day.myOperatorSessionId());
        // As in the scripted chat, the answer comes once the clock has passed the reply delay.
        m_clock->advance(chat_service_sim::SimulatedAccount::replyDelayMillis + 1);
        QTRY_VERIFY_WITH_TIMEOUT(pump() &&
                                     roomOf(roomId)->textMessagePool()->textMessages().size() == 2,
                                 generousWaitMs);
        QCOMPARE(roomOf(roomId)->textMessagePool()->textMessages().last().senderSessionId(),
                 visitorId);

        // The day goes on to its next call, whose list of caught visitors
        // replaces the console's: the invited visitor stays in the room.
        qint64 callAt = -1;
        qint64 callingVisitorId = 0;
        // Takes the first such event after time 0, leaving out the list sent at the start. The
        // calling visitor is the second field from the end: arguments ending in "42 0" give 42.
        for (const chat_service_sim::SimulatedEvent& event : day.events()) {
            if (callAt < 0 && event.atMillis > 0 &&
                event.name == QLatin1String("CaughtVisitorsChangedEvent")) {
                callAt = event.atMillis;
                callingVisitorId = event.argsString.section(' ', -2, -2).toLongLong();
            }
        }
        QVERIFY2(callAt > 0, "the day has no call");
        // The extra 500 makes sure the steps pass the call: for a call at 1200 they go on to 1500,
        // where a limit of 1200 would stop at 1000.
        for (qint64 at = 500; at <= callAt + 500; at += 500) {
            m_clock->advance(500);
            m_player->sendDue();
        }
        VisitorToRoomRelations* relations = model->visitorToRoomRelations();
        // The calling visitor's relation shows that the new list has been handled. Checking the
        // invited visitor before that would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(pump() && relations->roomOfVisitor(callingVisitorId),
                                 generousWaitMs);
        QCOMPARE(relations->roomOfVisitor(visitorId), roomOf(roomId));
        QVERIFY2(recorder.criticals() == 0, qPrintable(recorder.texts(QtCriticalMsg).join('\n')));
        QVERIFY2(!recorder.texts().join('\n').contains(QLatin1String("Not answered:")),
                 qPrintable(recorder.texts().join('\n')));
    }

private:
    // The controller's digest timer fires; the service answers, and a marker
    // sent after its answer shows the console has handled it.
    void askSyncAndSettle(int round)
    {
        // The manager is looked up by its class name among the controller's children, and its
        // method is called by name below. Renaming either still compiles and fails here at run
        // time.
        QObject* syncManager = nullptr;
        for (QObject* child : m_profile->controller()->findChildren<QObject*>())
            if (QLatin1String(child->metaObject()->className()) ==
                QLatin1String("controller_impl::SyncManager"))
                syncManager = child;
        QVERIFY(syncManager);
        QVERIFY(QMetaObject::invokeMethod(syncManager, "onDigestTimer"));
        // The count covers all frames since the start of the test, so the rounds have to be
        // numbered 1, 2 and so on, without gaps.
        QTRY_VERIFY_WITH_TIMEOUT(pump() && askCount() == round, generousWaitMs);
        Room* room =
            m_profile->model()->roomPool()->findRoomById(SimulatedSiteDay::runningRoomIdValue);
        QVERIFY(room);
        // The marker differs in each round, so the text left from the first cannot end the wait of
        // the second too early.
        const QString marker = QStringLiteral("Marker%1").arg(round);
        Args typing;
        typing.addInt64(room->roomId());
        typing.add(marker);
        m_server->sendEvent(QStringLiteral("TypingStatusChangedEvent"), typing.toArgsString());
        QTRY_VERIFY_WITH_TIMEOUT(
            pump() && roomOf(SimulatedSiteDay::runningRoomIdValue) &&
                roomOf(SimulatedSiteDay::runningRoomIdValue)->typingNickNames() == marker,
            generousWaitMs);
    }

    int askCount() const
    {
        int count = 0;
        for (const ReceivedFrame& frame : m_server->receivedFrames())
            count += frame.command == QLatin1String("ASK_SYNC");
        return count;
    }

    // Searches from the newest frame back, and returns an empty frame if the command has not been
    // received.
    ReceivedFrame lastFrame(const QString& command) const
    {
        const QList<ReceivedFrame> frames = m_server->receivedFrames();
        for (qsizetype i = frames.size() - 1; i >= 0; --i)
            if (frames[i].command == command)
                return frames[i];
        return ReceivedFrame();
    }

    // Returns null while the room is not in the pool. The waits look the room up anew on each
    // retry and do not keep a pointer across events.
    Room* roomOf(qint64 roomId) const
    {
        return m_profile->model()->roomPool()->findRoomById(roomId);
    }

    bool pump() { return m_profile->pumpPolling(); }

    // Members are destroyed in reverse order of declaration, so even without cleanup() the profile
    // goes first, then the service, then the clock.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SimulatedChatService> m_service;
    std::unique_ptr<ProfileAssembly> m_profile;
    // Neither pointer owns its object: the server is obtained from m_service in init(), and the
    // player is set when a test attaches it to its day.
    FakeChatServer* m_server = nullptr;
    SiteDayPlayer* m_player = nullptr;
};

QTEST_MAIN(SiteDaySyncTest)
#include "tst_site_day_sync.moc"
