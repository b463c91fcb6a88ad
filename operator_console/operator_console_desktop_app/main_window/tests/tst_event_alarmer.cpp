/*
 * Makes something happen in the model of a logged-in account and checks which alarms EventAlarmer
 * gives, and in which order. AlarmFixture replaces the alarmer's means and pop-ups with recorders
 * that write into one list, so that sounds, pop-ups, raises and flashes compare as a single
 * sequence. The table tests set up the account, switch event records on, clear the list and only
 * then run the happening, which each data row carries as a function on the fixture. The last test
 * does without the recorders and watches the window itself.
 */
#include "impl/event_alarmer.h"

#include "account_model_events.h"
#include "audio_output.h"
#include "config_sections.h"
#include "corner_notifications.h"
#include "events_config.h"
#include "message_recorder.h"
#include "model.h"
#include "model_fixtures.h"
#include "notification_sound_player.h"
#include "operator_pool.h"
#include "profile.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using main_window_impl::EventAlarmer;

namespace {

// Session ids, room ids and operator numbers all differ, so an alarm that reports the wrong kind
// of id fails the comparison: a colleague's presence must show his number 2 and not his session
// 20.
constexpr qint64 alarmMySessionId = 10;
constexpr qint64 alarmRoomId = 100;
// Another operator of the account.
constexpr qint64 colleagueNumber = 2;
constexpr qint64 colleagueSessionId = 20;

// The pop-ups asked for, written into the one list of calls.
class RecordingCornerNotifications : public CornerNotifications
{
public:
    // The list belongs to the fixture; only its address is kept here, so it has to be alive
    // whenever a pop-up is asked for.
    explicit RecordingCornerNotifications(QStringList* calls)
        : CornerNotifications(nullptr)
        , m_calls(calls)
    {}

    // All ids of one call go into one entry, joined by commas: visitors 30 and 31 would give
    // "pop-up visitors 30,31". Two separate calls would give two entries and so can be told apart.
    void showNewVisitorNotification(const QList<qlonglong>& visitorIds) override
    {
        QStringList ids;
        for (qlonglong id : visitorIds)
            ids << QString::number(id);
        m_calls->append("pop-up visitors " + ids.join(','));
    }
    void showNewMessageNotification(qlonglong roomId, qlonglong textMessageId) override
    {
        m_calls->append(QStringLiteral("pop-up message %1 %2").arg(roomId).arg(textMessageId));
    }
    void showNewCallNotification(qlonglong roomId) override
    {
        m_calls->append(QStringLiteral("pop-up call %1").arg(roomId));
    }
    void showOperatorPresenceChangedNotification(qlonglong operatorNumber) override
    {
        m_calls->append(QStringLiteral("pop-up presence %1").arg(operatorNumber));
    }

private:
    QStringList* m_calls;
};

// The means a record switches on.
struct AlarmFlags
{
    // Words of "sound pop-up quiet-pop-up raise flash quiet-flash"; the quiet
    // ones are "do not ... if active".
    static AlarmFlags of(const QString& words)
    {
        // Whole words are compared, so "quiet-flash" does not switch "flash" on. A quiet flag only
        // limits its means, and a row that wants a limited flash names both words.
        const QStringList list = words.split(' ', Qt::SkipEmptyParts);
        AlarmFlags flags;
        flags.sound = list.contains("sound");
        flags.popUp = list.contains("pop-up");
        flags.noPopUpIfActive = list.contains("quiet-pop-up");
        flags.raise = list.contains("raise");
        flags.flash = list.contains("flash");
        flags.noFlashIfActive = list.contains("quiet-flash");
        return flags;
    }

    bool sound = false;
    bool popUp = false;
    bool noPopUpIfActive = false;
    bool raise = false;
    bool flash = false;
    bool noFlashIfActive = false;
};

// Leaves both quiet flags off, so these records are expected to alarm even while the window is
// active.
const AlarmFlags allMeans = AlarmFlags::of("sound pop-up raise flash");

// A profile whose event records are all off, with an alarmer that writes
// every sound, pop-up, raise and flash into one list.
struct AlarmFixture
{
    // The lambdas keep this fixture's address and the pop-up recorder that of its list, so a
    // fixture must not be copied or moved once it is built.
    AlarmFixture()
    {
        views.profile()->reload(ConfigSections({new EventsConfig}));
        EventAlarmer::Means means;
        means.playSound = [this](Profile* profile, const EventsConfig::EventConfig& record) {
            // On a mismatch QCOMPARE fails the test and leaves the lambda, so the sound is not
            // listed either.
            QCOMPARE(profile, views.profile());
            calls.append("sound " + record.name);
        };
        // Active only for the fixture's own window; a question about another widget is answered
        // with no.
        means.isActive = [this](QWidget* window) { return window == views.window() && active; };
        means.bringToFront = [this](QWidget* window) {
            calls.append(window == views.window() ? "raise" : "raise elsewhere");
            // A raise can make the window active but never inactive. Without raiseActivates the
            // flag stays as the test set it.
            active = active || raiseActivates;
        };
        means.flashWindow = [this](QWidget* window) {
            calls.append(window == views.window() ? "flash" : "flash elsewhere");
        };
        new EventAlarmer(views.context(), views.window(), new RecordingCornerNotifications(&calls),
                         means);
    }

    Model* model() const { return views.context()->model(); }

    // Gives the flags to the named record, or to every record for the name "all".
    void setRecord(const QString& name, const AlarmFlags& flags)
    {
        EventsConfig events = EventsConfig::getFrom(views.profile());
        // Every other record off, so that the wrong one alarms nothing.
        for (EventsConfig::EventConfig* record : events.eventConfigs()) {
            const AlarmFlags set = record->name == name || name == "all" ? flags : AlarmFlags();
            record->playSound = set.sound;
            record->showNotification = set.popUp;
            record->doNotShowNotificationIfActive = set.noPopUpIfActive;
            record->raiseConsole = set.raise;
            record->flashInTaskBar = set.flash;
            record->doNotFlashInTaskBarIfActive = set.noFlashIfActive;
        }
        // Saved once after the loop, so the profile goes from the old set of records to the new
        // one in a single step.
        events.saveTo(views.profile());
    }

    // Logged in, a colleague offline, a loaded room the operator talks in.
    void setUpAccount()
    {
        // Meant to run before setRecord(): the records are still off, so the login, the operators
        // and the new room alarm nothing.
        views.logIn(alarmMySessionId);
        setOperators(OperatorPresenceStatus::Away, OperatorPresenceStatus::Offline);
        createRoom(alarmRoomId, RoomRelationType::Talker, RoomStatus::Regular);
    }
    // Passes the complete list each time. To change one operator's presence, a test repeats the
    // other's present one, or there would be two changes.
    void setOperators(OperatorPresenceStatus mine, OperatorPresenceStatus colleagues)
    {
        model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, alarmMySessionId, "Ann", mine),
             ModelFixtures::anOperator(colleagueNumber, colleagueSessionId, "Bob", colleagues)});
    }
    // The room counts as loaded unless a test passes false, as the row about history before the
    // room state does.
    void createRoom(qint64 roomId, RoomRelationType relation, RoomStatus status,
                    bool stateLoaded = true)
    {
        model()->roomPool()->createOrUpdateRoom(roomId, relation, "Room", QString(), status,
                                                QString(), stateLoaded);
    }
    // The room is not checked for null, so it has to be created first. The default one comes from
    // setUpAccount().
    void addMessage(qint64 textMessageId, qint64 senderSessionId, TextMessageType type,
                    qint64 roomId = alarmRoomId)
    {
        model()->roomPool()->findRoomById(roomId)->textMessagePool()->addTextMessage(
            ModelFixtures::textMessage(textMessageId, senderSessionId, type, roomId));
    }
    void addVisitor(qint64 visitorId)
    {
        // Monitoring is switched on before the visitor is added, so a test need not do it itself.
        model()->visitorPool()->setVisitorMonitoringOn();
        model()->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(visitorId));
    }

    ViewContextFixture views;
    QStringList calls;
    // What the alarmer is told when it asks whether the window is active; the real window's state
    // plays no part.
    bool active = false;
    bool raiseActivates = false;
};

// Something that happens in the account, after setUpAccount.
using Happening = std::function<void(AlarmFixture&)>;

// Rows are filled by position, so the order of these fields must match the rows in alarms_data().
// The calls are the full expected list: an extra alarm or another order fails the row.
struct AlarmRow
{
    const char* name;
    Happening happening;
    const char* record;
    AlarmFlags flags;
    bool active;
    QStringList calls;
};

// The room is created with the calling status already set, so it is the new room that alarms and
// not a later change of status.
const Happening visitorCall = [](AlarmFixture& f) {
    f.createRoom(200, RoomRelationType::Talker, RoomStatus::VisitorCalling);
};
// Differs from visitorCall only in the status: a new room that the operator talks in and where no
// visitor calls is taken for a colleague's call.
const Happening colleaguesCall = [](AlarmFixture& f) {
    f.createRoom(200, RoomRelationType::Talker, RoomStatus::Regular);
};
// Session 77 belongs to neither of the two operators.
const Happening visitorMessage = [](AlarmFixture& f) {
    f.addMessage(5, 77, TextMessageType::Visitor);
};

} // namespace

// Makes the type known to Qt's metatype system, through which data columns and QFETCH pass their
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Happening)
Q_DECLARE_METATYPE(AlarmFlags)

class EventAlarmerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The visitor-call ring plays through the sound player: no sound server,
        // none started on demand, and every sound taken away unplayed.
        qputenv("PULSE_SERVER", QFile::encodeName(QDir::tempPath() + "/no-sound-server"));
        NotificationSoundPlayer::setSoundRecorderForTesting(
            [](const QString&, const AudioOutput&, const QString&, double) { return true; });
    }
    // The recorder is static and would outlast the tests, so an empty function takes it off again.
    void cleanupTestCase() { NotificationSoundPlayer::setSoundRecorderForTesting({}); }

    void alarms_data()
    {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<QString>("record");
        QTest::addColumn<AlarmFlags>("flags");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QStringList>("calls");
        // Sound has no quiet variant: in an active window these flags leave the sound alone, and
        // in the background they give sound, pop-up and flash.
        const AlarmFlags quietIfActive =
            AlarmFlags::of("sound pop-up quiet-pop-up flash quiet-flash");
        // Most rows switch on just one record with all means, so a happening matched to the wrong
        // record would give an empty list. The visitor-call row has the sound on but expects none,
        // because the ring goes through NotificationSoundPlayer and not through the recorded
        // means.
        const QList<AlarmRow> rows = {
            {"visitor call: no sound of its own",
             visitorCall,
             "visitorCall",
             allMeans,
             false,
             {"pop-up call 200", "raise", "flash"}},
            {"colleague's call",
             colleaguesCall,
             "opToOpCall",
             allMeans,
             false,
             {"sound opToOpCall", "pop-up call 200", "raise", "flash"}},
            {"visitor's message",
             visitorMessage,
             "userMessage",
             allMeans,
             false,
             {"sound userMessage", "pop-up message 100 5", "raise", "flash"}},
            {"colleague's message",
             [](AlarmFixture& f) {
                 // Sent from session 20 and not from the operator's own 10. It alarms through the
                 // same record as a visitor's message.
                 f.addMessage(6, colleagueSessionId, TextMessageType::Operator);
             },
             "userMessage",
             allMeans,
             false,
             {"sound userMessage", "pop-up message 100 6", "raise", "flash"}},
            {"system message",
             [](AlarmFixture& f) { f.addMessage(7, 0, TextMessageType::System); },
             "systemMessage",
             allMeans,
             false,
             {"sound systemMessage", "pop-up message 100 7", "raise", "flash"}},
            {"visitor arriving",
             [](AlarmFixture& f) {
                 // Visitor 30 arrives during loading and must stay silent; only 31, added after
                 // finishLoading(), counts as new. Hence the expected pop-up names 31 alone.
                 f.model()->visitorPool()->startLoading(1);
                 f.addVisitor(30);
                 f.model()->visitorPool()->finishLoading();
                 f.addVisitor(31);
             },
             "newVisitor",
             allMeans,
             false,
             {"sound newVisitor", "pop-up visitors 31", "raise", "flash"}},
            {"colleague online",
             [](AlarmFixture& f) {
                 f.setOperators(OperatorPresenceStatus::Away, OperatorPresenceStatus::Online);
             },
             "operatorOnline",
             allMeans,
             false,
             {"sound operatorOnline", "pop-up presence 2", "raise", "flash"}},
            {"colleague away",
             [](AlarmFixture& f) {
                 f.setOperators(OperatorPresenceStatus::Away, OperatorPresenceStatus::Away);
             },
             "operatorAway",
             allMeans,
             false,
             {"sound operatorAway", "pop-up presence 2", "raise", "flash"}},
            {"colleague offline",
             [](AlarmFixture& f) {
                 // The colleague starts offline, so he has to come online before he can leave. The
                 // list is cleared between the two steps, so that only the second counts.
                 f.setOperators(OperatorPresenceStatus::Away, OperatorPresenceStatus::Online);
                 f.calls.clear();
                 f.setOperators(OperatorPresenceStatus::Away, OperatorPresenceStatus::Offline);
             },
             "operatorOffline",
             allMeans,
             false,
             {"sound operatorOffline", "pop-up presence 2", "raise", "flash"}},
            {"only the sound",
             visitorMessage,
             "userMessage",
             AlarmFlags::of("sound"),
             false,
             {"sound userMessage"}},
            {"only the raise",
             visitorMessage,
             "userMessage",
             AlarmFlags::of("raise"),
             true,
             {"raise"}},
            {"quiet if active, while active",
             visitorMessage,
             "userMessage",
             quietIfActive,
             true,
             {"sound userMessage"}},
            {"quiet if active, while in the background",
             visitorMessage,
             "userMessage",
             quietIfActive,
             false,
             {"sound userMessage", "pop-up message 100 5", "flash"}},
            {"active, but not asked to be quiet",
             visitorMessage,
             "userMessage",
             allMeans,
             true,
             {"sound userMessage", "pop-up message 100 5", "raise", "flash"}},
            {"the visitor call quiet if active",
             visitorCall,
             "visitorCall",
             quietIfActive,
             true,
             {}},
        };
        // The record name is turned into a QString because the value streamed in must have exactly
        // its column's type, or Qt Test stops with an assertion.
        for (const AlarmRow& row : rows)
            QTest::newRow(row.name) << row.happening << QString::fromLatin1(row.record) << row.flags
                                    << row.active << row.calls;
    }
    void alarms()
    {
        QFETCH(Happening, happening);
        QFETCH(QString, record);
        QFETCH(AlarmFlags, flags);
        QFETCH(bool, active);
        QFETCH(QStringList, calls);
        AlarmFixture f;
        f.setUpAccount();
        f.setRecord(record, flags);
        // Set after the records are saved and before the happening, so that the alarmer finds this
        // state when it asks.
        f.active = active;
        f.calls.clear();
        happening(f);
        QCOMPARE(f.calls, calls);
    }

    // The window is inactive at first, so the quiet pop-up still shows. The raise then activates
    // it and the quiet flash is dropped, which holds only if the alarmer asks for the state again
    // after the raise.
    void aRaiseThatActivatesTheWindowDropsTheFlash()
    {
        AlarmFixture f;
        f.setUpAccount();
        f.setRecord("userMessage", AlarmFlags::of("pop-up quiet-pop-up raise flash quiet-flash"));
        f.raiseActivates = true;
        f.calls.clear();
        visitorMessage(f);
        QCOMPARE(f.calls, QStringList({"pop-up message 100 5", "raise"}));
    }

    void silence_data()
    {
        QTest::addColumn<Happening>("happening");
        // Only the operator's own presence changes, from Away to Online; the colleague stays
        // offline as in the setup.
        QTest::newRow("own presence") << Happening([](AlarmFixture& f) {
            f.setOperators(OperatorPresenceStatus::Online, OperatorPresenceStatus::Offline);
        });
        QTest::newRow("own message") << Happening(
            [](AlarmFixture& f) { f.addMessage(5, alarmMySessionId, TextMessageType::Operator); });
        // The room is created with its state not yet loaded, and the list is cleared of whatever
        // its creation gave. Neither the message before the loading nor the end of the loading may
        // alarm.
        QTest::newRow("history before the room state") << Happening([](AlarmFixture& f) {
            f.createRoom(200, RoomRelationType::Talker, RoomStatus::Regular, false);
            f.calls.clear();
            f.addMessage(5, 77, TextMessageType::Visitor, 200);
            f.model()->roomPool()->findRoomById(200)->setRoomStateLoaded();
        });
        // The same visitor's message alarms in the regular room; the missed status alone makes the
        // difference.
        QTest::newRow("missed call's room") << Happening([](AlarmFixture& f) {
            f.model()->roomPool()->findRoomById(alarmRoomId)->setStatus(RoomStatus::VisitorMissed);
            f.addMessage(5, 77, TextMessageType::Visitor);
        });
        // Room status and message would both alarm if the operator talked in the room; as a mere
        // monitor he hears of neither.
        QTest::newRow("monitored room") << Happening([](AlarmFixture& f) {
            f.createRoom(200, RoomRelationType::Monitor, RoomStatus::VisitorCalling);
            f.addMessage(5, 77, TextMessageType::Visitor, 200);
        });
        // Adding the visitor alarms as a new visitor, so the list is cleared before the chat
        // begins. The room that the operator opens himself has to stay silent.
        QTest::newRow("proactive room") << Happening([](AlarmFixture& f) {
            f.addVisitor(30);
            f.calls.clear();
            f.model()->roomPool()->startProactiveChat(30);
        });
        // The identity is set again as at a new login. Room 200 would otherwise alarm as a
        // visitor's call and room 201 as a colleague's.
        QTest::newRow("rooms announced at the login") << Happening([](AlarmFixture& f) {
            f.model()->setOperatorConsoleIdentity(1, alarmMySessionId, QString(), QString(), false);
            f.createRoom(200, RoomRelationType::Talker, RoomStatus::VisitorCalling);
            f.createRoom(201, RoomRelationType::Talker, RoomStatus::Regular);
        });
        // finishLoading() is not called, so both visitors still belong to the loading.
        QTest::newRow("visitors loaded after the login") << Happening([](AlarmFixture& f) {
            f.model()->visitorPool()->startLoading(2);
            f.addVisitor(30);
            f.addVisitor(31);
        });
    }
    void silence()
    {
        QFETCH(Happening, happening);
        AlarmFixture f;
        f.setUpAccount();
        // With every record and all means on, silence can only come from the alarmer's own
        // decision and not from a switched-off record.
        f.setRecord("all", allMeans);
        f.calls.clear();
        happening(f);
        QCOMPARE(f.calls, QStringList());
    }

    void missingEntriesAreLoggedAndAlarmNothing_data()
    {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<QString>("log");
        // The event is emitted by hand for a room that was never created, so the lookup fails. The
        // expected text comes from ModelUtil, which keeps the row in step with a change of its
        // wording.
        QTest::newRow("room of a new room") << Happening([](AlarmFixture& f) {
            emit f.model()->modelEvent(RoomCreatedModelEvent(999));
        }) << ModelUtil::roomNotFoundMessage(999);
        QTest::newRow("room of a message") << Happening([](AlarmFixture& f) {
            emit f.model()->modelEvent(TextMessageCreatedModelEvent(5, 999));
        }) << ModelUtil::roomNotFoundMessage(999);
        // Room 100 exists, so the room is found and it is the lookup of message 998 that fails.
        QTest::newRow("message") << Happening([](AlarmFixture& f) {
            emit f.model()->modelEvent(TextMessageCreatedModelEvent(998, alarmRoomId));
        }) << ModelUtil::textMessageNotFoundMessage(998);
        // Operator 9 is named in the event but is not in the pool, which holds only numbers 1 and
        // 2.
        QTest::newRow("operator") << Happening([](AlarmFixture& f) {
            emit f.model()->modelEvent(OperatorPoolUpdatedModelEvent(
                {}, {},
                {ModelFixtures::anOperator(9, 90, "Cyd", OperatorPresenceStatus::Offline)}));
        }) << ModelUtil::operatorNotFoundMessage(9);
        // Here the pool really changes: the colleague goes from Offline to a value that the cast
        // makes and that has no alarm of its own. The number shows up in the log.
        QTest::newRow("presence of no kind") << Happening([](AlarmFixture& f) {
            f.model()->operatorPool()->setOperators(
                {ModelFixtures::anOperator(1, alarmMySessionId, "Ann"),
                 ModelFixtures::anOperator(colleagueNumber, colleagueSessionId, "Bob",
                                           OperatorPresenceStatus(4))});
        }) << "Unexpected PresenceStatus: 4";
    }
    void missingEntriesAreLoggedAndAlarmNothing()
    {
        QFETCH(Happening, happening);
        QFETCH(QString, log);
        AlarmFixture f;
        f.setUpAccount();
        f.setRecord("all", allMeans);
        f.calls.clear();
        // Others may log about the same entry, such as the visitor-call ring.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        // The recorder is made after the setup, so the log it holds comes from the happening.
        happening(f);
        QCOMPARE(f.calls, QStringList());
        QVERIFY2(recorder.texts(QtCriticalMsg).contains(log),
                 qPrintable(recorder.texts().join('\n')));
    }

    void theProgramsMeansReachTheWindow()
    {
        // With the program's own means and pop-ups: a raise shows the window.
        ViewContextFixture views;
        views.profile()->reload(ConfigSections({new EventsConfig}));
        EventsConfig events = EventsConfig::getFrom(views.profile());
        // The raise is the only means left on, so the test neither plays a sound nor opens a
        // pop-up.
        events.m_opToOpCall.raiseConsole = true;
        events.m_opToOpCall.playSound = false;
        events.m_opToOpCall.showNotification = false;
        events.saveTo(views.profile());
        auto* alarmer = new EventAlarmer(views.context(), views.window());
        // Without a third argument the alarmer makes its own pop-ups and is their parent.
        QVERIFY(alarmer->findChild<CornerNotifications*>());
        views.logIn(alarmMySessionId);
        // Checks that the login has not shown the window already; otherwise the last line would
        // prove nothing.
        QVERIFY(!views.window()->isVisible());
        views.createRoom(200);
        QVERIFY(views.window()->isVisible());
    }
};

// Supplies main() with the application object that the window needs. The moc output is included
// after it because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(EventAlarmerTest)
#include "tst_event_alarmer.moc"
