/*
 * Tests a single room in a model with four known operators: how the display name follows from
 * talkers, status and messages, which display lines a status change writes, how departed talkers
 * are kept, and which setters announce a value that did not change. Rooms are made through the
 * room pool and reached by id, and the recorder shows the events each call raises. The last test
 * removes a room from inside its own event and checks that the object lives until deferred
 * deletion.
 */
#include "display_event_list.h"
#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "text_message_pool.h"

#include "message_recorder.h"
#include "model_fixtures.h"
#include "model_test_case.h"

#include <QPointer>
#include <QTest>

using ModelFixtures::anOperator;
using ModelFixtures::talker;

namespace {

// This operator is session 10; Bob, Carl and Eve are operators too; 500 and
// 600 are visitors.
const RoomTalker me = talker(10, "Me");
const RoomTalker bobTalker = talker(20, "Bob");
const RoomTalker carlTalker = talker(40, "Carl");
const RoomTalker eveOffline = talker(30, "Eve", false);
const RoomTalker anna = talker(500, "Anna");

constexpr qint64 roomId = 77;

// One expected display name for a given status, talker list and message type. The room is always
// created as "Room A", so that name in the last field means the talkers' names were not used.
struct DisplayNameCase
{
    int status;
    RoomTalkerList talkers;
    // -1 for a room without messages.
    int messageType;
    QString displayName;
};

// Marks the offline talkers in the text, so that a single comparison covers names, order and
// online state.
QStringList talkerNames(const RoomTalkerList& talkers)
{
    QStringList names;
    for (const RoomTalker& t : talkers)
        names.append(t.nickName() + (t.isOnline() ? "" : " (offline)"));
    return names;
}

} // namespace

Q_DECLARE_METATYPE(DisplayNameCase)

class RoomTest : public ModelTestCase
{
    Q_OBJECT

private slots:
    void init()
    {
        ModelTestCase::init();
        // The identity comes first because setting it empties the operator pool. The operators'
        // sessions 10 to 40 are what tells them apart from the visitors, whose ids are not in the
        // pool.
        m_model->setOperatorConsoleIdentity(1, 10, "", "", false);
        m_model->operatorPool()->setOperators(
            {anOperator(1, 10, "Me"), anOperator(2, 20, "Bob"),
             anOperator(3, 30, "Eve", OperatorPresenceStatus::Offline), anOperator(4, 40, "Carl")});
    }

    void displayName_data()
    {
        QTest::addColumn<DisplayNameCase>("row");
        const int none = -1;
        // This operator and those who are offline are left out, so of Me, Bob and Eve only Bob
        // remains.
        QTest::newRow("operators: the other online one")
            << DisplayNameCase{1, {me, bobTalker, eveOffline}, none, "Bob"};
        QTest::newRow("operators: the others joined")
            << DisplayNameCase{1, {me, bobTalker, carlTalker}, none, "Bob, Carl"};
        // With no other operator online there is nothing to join, and the room's own name is used.
        QTest::newRow("operators: only me online")
            << DisplayNameCase{1, {me, eveOffline}, none, "Room A"};
        QTest::newRow("a visitor among them")
            << DisplayNameCase{1, {me, bobTalker, anna}, none, "Room A"};
        // A visitor keeps the room's own name in place even after leaving, because departed
        // talkers count here as well.
        QTest::newRow("a visitor who left")
            << DisplayNameCase{1, {me, bobTalker, talker(500, "Anna", false)}, none, "Room A"};
        // The same two talkers that would give "Bob" in status 1 leave the name alone in status 2
        // or 3.
        QTest::newRow("visitor calling") << DisplayNameCase{2, {me, bobTalker}, none, "Room A"};
        QTest::newRow("visitor missed") << DisplayNameCase{3, {me, bobTalker}, none, "Room A"};
        // This row and the next differ only in the type of the one message: a visitor's message
        // keeps the room's name, an operator's does not.
        QTest::newRow("a visitor's message")
            << DisplayNameCase{1, {me, bobTalker}, int(TextMessageType::Visitor), "Room A"};
        QTest::newRow("an operator's message")
            << DisplayNameCase{1, {me, bobTalker}, int(TextMessageType::Operator), "Bob"};
    }
    void displayName()
    {
        QFETCH(DisplayNameCase, row);
        Room* room = createRoom();
        // Status and message are in place before the talkers are set, since it is the talker
        // update that computes the name. The recorder is emptied in between, so only that update's
        // events are compared.
        room->setStatus(RoomStatus(row.status));
        if (row.messageType >= 0)
            room->textMessagePool()->addTextMessage(
                ModelFixtures::textMessage(1, 20, TextMessageType(row.messageType), roomId));
        m_recorder->clear();
        room->setOnlineTalkers(row.talkers);
        QCOMPARE(room->displayName(), row.displayName);
        // The name event is expected only when the result differs from the name the room was
        // created with.
        const bool changed = row.displayName != QLatin1String("Room A");
        const QStringList expected = changed
                                         ? QStringList{"TalkersUpdated", "RoomDisplayNameChanged"}
                                         : QStringList{"TalkersUpdated"};
        QCOMPARE(m_recorder->shortNames(), expected);
    }

    void displayNameWaitsForTheNextTalkerUpdate()
    {
        Room* room = createRoom();
        room->setOnlineTalkers({me, bobTalker});
        room->textMessagePool()->addTextMessage(
            ModelFixtures::textMessage(1, 500, TextMessageType::Visitor, roomId));
        room->setStatus(RoomStatus::VisitorCalling);
        // The visitor's message and the new status would both lead to "Room A", but neither
        // recomputes the name. The same talker list sent again does.
        QCOMPARE(room->displayName(), QStringLiteral("Bob"));
        room->setOnlineTalkers({me, bobTalker});
        QCOMPARE(room->displayName(), QStringLiteral("Room A"));
    }

    void newNameRecomputesTheDisplayName()
    {
        Room* room = createRoom();
        room->setOnlineTalkers({me, anna});
        m_recorder->clear();
        room->setDisplayData("Room B");
        QCOMPARE(room->displayName(), QStringLiteral("Room B"));
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomDisplayNameChanged"});
        // Setting the same name again yields the same display name, so the count of events stays
        // at one.
        room->setDisplayData("Room B");
        QCOMPARE(m_recorder->names().size(), 1);
    }

    void statusLines_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("visitorOnline");
        QTest::addColumn<QStringList>("lines");
        // The nickname is added only for a visitor who is online; the next row has Anna in the
        // list but offline, and the line ends after its first sentence.
        QTest::newRow("accepted") << 2 << 1 << true
                                  << QStringList{"Visitor call accepted. Nickname: Anna."};
        QTest::newRow("accepted, no visitor online")
            << 2 << 1 << false << QStringList{"Visitor call accepted."};
        QTest::newRow("missed while calling")
            << 2 << 3 << true << QStringList{"Visitor call missed. Nickname: Anna."};
        // A call can be missed without the calling status in between: going from 1 straight to 3
        // writes the line too.
        QTest::newRow("missed from regular")
            << 1 << 3 << false << QStringList{"Visitor call missed."};
        // Only the step from calling to regular counts as accepted. Coming from missed, the status
        // changes without a line.
        QTest::newRow("missed to regular") << 3 << 1 << true << QStringList();
        QTest::newRow("regular to calling") << 1 << 2 << true << QStringList();
    }
    void statusLines()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, visitorOnline);
        QFETCH(QStringList, lines);
        Room* room = createRoom(RoomStatus(from));
        // The talkers are set before the lines are counted and before the inspector is installed,
        // so whatever this setup raises does not enter the result.
        room->setOnlineTalkers({me, visitorOnline ? anna : talker(500, "Anna", false)});
        const qsizetype before = m_model->displayEventList()->displayEvents().size();
        // Zero is not among the statuses used in the rows, so a missing event shows up as a
        // mismatch below.
        int newStatus = 0;
        int oldStatus = 0;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() != ModelEventType::RoomStatusChanged)
                return;
            newStatus = static_cast<const RoomStatusChangedModelEvent&>(event).newStatus().value();
            oldStatus = static_cast<const RoomStatusChangedModelEvent&>(event).oldStatus().value();
        });
        room->setStatus(RoomStatus(to));
        QStringList written;
        const auto& events = m_model->displayEventList()->displayEvents();
        for (qsizetype i = before; i < events.size(); ++i)
            written.append(events.at(i).text());
        QCOMPARE(written, lines);
        // The event has to come in the rows without a display line as well, with both the new and
        // the old status.
        QCOMPARE(newStatus, to);
        QCOMPARE(oldStatus, from);
        // The type is 0 for a missed call and 1 for an accepted one. Without a new line the last
        // entry, if there is one, would not belong to this change, so the check is skipped.
        if (!lines.isEmpty())
            QCOMPARE(events.constLast().type().value(), to == 3 ? 0 : 1);
    }

    void sameStatusDoesNothing()
    {
        Room* room = createRoom(RoomStatus::VisitorMissed);
        const qsizetype before = m_model->displayEventList()->displayEvents().size();
        m_recorder->clear();
        room->setStatus(RoomStatus::VisitorMissed);
        // Entering VisitorMissed would write a line, so this also shows that a repeated status is
        // dropped before any line is written.
        QVERIFY(m_recorder->names().isEmpty());
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), before);
    }

    void leftTalkersStayOffline()
    {
        Room* room = createRoom();
        room->setOnlineTalkers({anna, bobTalker});
        // Bob is missing from this list but is not removed: he stays behind the online talkers,
        // marked offline.
        room->setOnlineTalkers({anna});
        QCOMPARE(talkerNames(room->talkers()), (QStringList{"Anna", "Bob (offline)"}));

        // Bob was offline before this update came, so the update logs one such talker and leaves
        // him where he is.
        QTest::ignoreMessage(QtCriticalMsg, "Offline talkers: 1");
        room->setOnlineTalkers({anna});
        QCOMPARE(talkerNames(room->talkers()), (QStringList{"Anna", "Bob (offline)"}));

        // A returning talker takes the place the server gives.
        room->setOnlineTalkers({bobTalker, anna});
        QCOMPARE(talkerNames(room->talkers()), (QStringList{"Bob", "Anna"}));
    }

    // A long day of talkers coming and going: the room keeps the latest who
    // left, and each update writes one line however many left before.
    void departedTalkersAreBounded()
    {
        Room* room = createRoom();
        RoomTalkerList crowd{anna};
        // The ids start at 100000, far from the operators' sessions and the visitors used
        // elsewhere, so no one in the crowd is taken for one of them.
        for (int i = 0; i < 10000; ++i)
            crowd.append(talker(100000 + i, QString::number(i)));
        // With the log recorded, the whole list of messages can be compared below, and a second
        // line for one update would make the test fail.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        room->setOnlineTalkers(crowd);
        room->setOnlineTalkers({anna});
        // 10000 talkers leave at once. What remains is Anna, who is online, and the permitted
        // number of departed ones.
        QCOMPARE(room->talkers().size(), 1 + Room::maxDepartedTalkers);
        recorder.clear();
        room->setOnlineTalkers({anna});
        QCOMPARE(recorder.texts(), QStringList{"Offline talkers: 100"});

        // The latest to leave comes first; the earliest kept one goes.
        room->setOnlineTalkers({anna, carlTalker});
        // Carl joins and leaves, which puts him first among the departed and moves "0" to second
        // place. With 100 kept, the list then holds Carl and "0" to "98", so "99" has dropped out:
        // hence the limit minus 2 for the last name.
        room->setOnlineTalkers({anna});
        const RoomTalkerList& talkers = room->talkers();
        QCOMPARE(talkers.size(), 1 + Room::maxDepartedTalkers);
        QCOMPARE(talkers.at(1).nickName(), QStringLiteral("Carl"));
        QCOMPARE(talkers.at(2).nickName(), QStringLiteral("0"));
        QCOMPARE(talkers.constLast().nickName(), QString::number(Room::maxDepartedTalkers - 2));
    }

    void visitorTalkers()
    {
        Room* room = createRoom();
        // A room without talkers answers with a null talker, not with an error.
        QVERIFY(room->visitorTalker().isNull());
        room->setOnlineTalkers({bobTalker, talker(600, "Zoe")});
        room->setOnlineTalkers({bobTalker});
        room->setOnlineTalkers({bobTalker, anna});
        // Bob is first in the list but an operator, so he is passed over. Zoe left earlier and is
        // still kept as offline; Anna, who is online, is preferred to her.
        QCOMPARE(room->visitorTalker().nickName(), QStringLiteral("Anna"));
        room->setOnlineTalkers({bobTalker});
        // Now both visitors are offline, and the one who left last is returned.
        // onlineVisitorTalker() does not fall back to departed visitors and is null.
        QCOMPARE(room->visitorTalker().nickName(), QStringLiteral("Anna"));
        QVERIFY(room->onlineVisitorTalker().isNull());
    }

    void acceptingACall()
    {
        // Each room gets an id of its own, because a second call with the same id would update the
        // first room. A missed call can still be accepted, a regular room has none to accept.
        QVERIFY(!createRoom(RoomStatus::Regular, 1)->canAcceptVisitorCall());
        QVERIFY(createRoom(RoomStatus::VisitorMissed, 2)->canAcceptVisitorCall());
        Room* calling = createRoom(RoomStatus::VisitorCalling, 3);
        QVERIFY(calling->canAcceptVisitorCall());
        m_recorder->clear();
        calling->setAcceptVisitorCallCommandSent();
        // The second call is announced again, which is why two events are expected. Once the
        // command is sent, the call no longer counts as acceptable although the status is still
        // VisitorCalling.
        calling->setAcceptVisitorCallCommandSent();
        QVERIFY(!calling->canAcceptVisitorCall());
        QCOMPARE(m_recorder->shortNames(), QStringList(2, "AcceptVisitorCallCommandSent"));
    }

    void proactivePending()
    {
        m_model->roomPool()->startProactiveChat(900);
        // Starting the chat creates a room under the fixed id proactiveRoomId, not under the
        // visitor's id 900. It does not start out pending.
        Room* proactive = m_model->roomPool()->findRoomById(Room::proactiveRoomId);
        QVERIFY(proactive && !proactive->isProactivePending());
        m_recorder->clear();
        proactive->setProactivePending();
        // Unlike the accept command above, a repeated call raises no second event.
        proactive->setProactivePending();
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomProactivePendingChanged"});
        QVERIFY(proactive->isProactivePending());

        Room* room = createRoom();
        room->setProactivePending();
        // The message is registered after the setter has run, so it is the query that has to log.
        // For an ordinary room the query answers false even though the setter was called.
        QTest::ignoreMessage(QtCriticalMsg, "Only proactive room can be also proactive pending");
        QVERIFY(!room->isProactivePending());
    }

    void announcedEvenWhenUnchanged()
    {
        Room* room = createRoom();
        m_recorder->clear();
        room->setTypingNickNames("Anna");
        // Neither setter compares with the stored value: typing names and translation settings
        // raise an event per call, also for an equal value.
        room->setTypingNickNames("Anna");
        room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
        room->setTranslationSettings(RoomTranslationSettings(true, true, "de"));
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"TypingNickNamesUpdated", "TypingNickNamesUpdated",
                              "RoomTranslationSettingsChanged", "RoomTranslationSettingsChanged"}));
        QCOMPARE(room->typingNickNames(), QStringLiteral("Anna"));
        QCOMPARE(room->translationSettings().languageCode(), QStringLiteral("de"));
    }

    void relationChange()
    {
        Room* room = createRoom(RoomStatus::Regular, roomId, RoomRelationType::Monitor);
        int newType = 0;
        int oldType = 0;
        m_recorder->clear();
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() != ModelEventType::RoomRelationTypeChanged)
                return;
            const auto& change = static_cast<const RoomRelationTypeChangedModelEvent&>(event);
            newType = change.newRelationType().value();
            oldType = change.oldRelationType().value();
        });
        room->setRelationType(RoomRelationType::Talker);
        // The event carries both sides of the change: Talker is 1 and Monitor, the relation the
        // room was created with, is 2.
        QCOMPARE(newType, 1);
        QCOMPARE(oldType, 2);
        room->setRelationType(RoomRelationType::Talker);
        // The count is still one, so the change raised nothing else and repeating the relation
        // raised nothing at all.
        QCOMPARE(m_recorder->names().size(), 1);
    }

    void roomStateLoadsOnce()
    {
        // The last argument creates the room with its state not yet loaded; createRoom() otherwise
        // passes true.
        Room* room = createRoom(RoomStatus::Regular, roomId, RoomRelationType::Talker, false);
        room->setRoomStateLoaded();
        QVERIFY(room->isRoomStateLoaded());
        // A repeated call is logged, not ignored in silence.
        QTest::ignoreMessage(QtCriticalMsg, "m_isRoomStateLoaded already is true.");
        room->setRoomStateLoaded();
    }

    // A listener that leaves the room while the room is still running its own
    // operation: the room must stay alive until that operation returns.
    void listenerLeavesTheRoomFromItsOwnEvent_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::newRow("talkers updated") << int(ModelEventType::TalkersUpdated);
        QTest::newRow("status changed") << int(ModelEventType::RoomStatusChanged);
    }
    void listenerLeavesTheRoomFromItsOwnEvent()
    {
        QFETCH(int, trigger);
        // QPointer turns null when the object is destroyed, which lets the test see when that
        // happens. The room starts as calling, so that going to Regular is a real change and
        // raises the event.
        QPointer<Room> room = createRoom(RoomStatus::VisitorCalling);
        room->setOnlineTalkers({me, anna});
        m_recorder->clear();
        // The inspector is installed after the first talker update; otherwise that update would
        // already remove the room in the first row.
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type().value() == trigger)
                m_model->roomPool()->removeRoom(roomId);
        });
        if (trigger == int(ModelEventType::TalkersUpdated))
            room->setOnlineTalkers({me, bobTalker});
        else
            room->setStatus(RoomStatus::Regular);
        // RoomDeleted is the last event, so the operation that was interrupted raises nothing more
        // for a room that is gone.
        QCOMPARE(m_recorder->names().constLast(), QStringLiteral("RoomDeletedModelEvent"));
        QVERIFY(!m_model->roomPool()->findRoomById(roomId));
        // The pool has dropped the room at once, but the object outlives the call, because its own
        // method was still on the stack when it was removed.
        QVERIFY(room);
        // No event loop runs in this test, so the pending deletion has to be carried out by hand.
        // Only after that may the pointer be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!room);
    }

private:
    // Goes through the pool, as the rooms are to be found there by other parts of the model, and
    // then fetches the room by id. The name "Room A" is what the display name tests fall back to.
    Room* createRoom(RoomStatus status = RoomStatus::Regular, qint64 id = roomId,
                     RoomRelationType relation = RoomRelationType::Talker, bool loaded = true)
    {
        m_model->roomPool()->createOrUpdateRoom(id, relation, "Room A", "", status, "upload",
                                                loaded);
        return m_model->roomPool()->findRoomById(id);
    }
};

// Provides a QCoreApplication without any GUI, which is enough for sending the posted deletion
// events.
QTEST_GUILESS_MAIN(RoomTest)
#include "tst_room.moc"
