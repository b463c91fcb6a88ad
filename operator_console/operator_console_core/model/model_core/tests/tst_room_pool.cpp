/*
 * Exercises a pool of rooms through its calls, its getters and the model events it sends. The base
 * fixture supplies the model and an event recorder, and init() takes the pool out of that model
 * before each test. A typical test sets rooms up through create(), clears the recorder so that the
 * set-up events drop out, then acts and compares the recorded names, which checks their order too.
 * Where a name says too little, an inspector looks into the event while it is being delivered.
 */
#include "account_model_events.h"
#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "model_fixtures.h"
#include "model_test_case.h"

#include <QTest>

using ModelFixtures::talker;

class RoomPoolTest : public ModelTestCase
{
    Q_OBJECT

private slots:
    // The base init() has to run first, since the pool is fetched from the model it provides. Qt
    // Test calls this before each test function and again for each data row.
    void init()
    {
        ModelTestCase::init();
        m_pool = m_model->roomPool();
    }

    // Creating a room with the id and relation of a stored one changes nothing: the old name
    // stays, no event goes out, and a critical log line is the one trace.
    void sameIdAndRelationOnlyLogs()
    {
        create(5, RoomRelationType::Talker);
        m_recorder->clear();
        // Has to stand before the call that logs. Qt Test also fails the test if the announced
        // message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "Room with roomId= 5 already exists");
        create(5, RoomRelationType::Talker, "Other");
        QCOMPARE(m_pool->rooms().size(), 1);
        QCOMPARE(m_pool->findRoomById(5)->name(), QStringLiteral("Room"));
        QVERIFY(m_recorder->names().isEmpty());
    }

    // With another relation the same id is no duplicate but an update of the stored room.
    void otherRelationUpdatesTheRoom()
    {
        create(5, RoomRelationType::Monitor, "Room", RoomStatus::VisitorCalling);
        Room* room = m_pool->findRoomById(5);
        m_recorder->clear();
        m_pool->createOrUpdateRoom(5, RoomRelationType::Talker, "Renamed", "extra",
                                   RoomStatus::Regular, "path", false);
        // The extra text and the upload path change as well, but have no event named after them
        // here, so the getters below check them.
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"RoomDisplayNameChanged", "DisplayEventListUpdated",
                              "RoomStatusChanged", "RoomRelationTypeChanged"}));
        // The pointer is unchanged: the room is updated in place, and a Room* held elsewhere stays
        // usable over a relation change.
        QCOMPARE(m_pool->findRoomById(5), room);
        QCOMPARE(room->extraText1(), QStringLiteral("extra"));
        QCOMPARE(room->uploadPathSegment(), QStringLiteral("path"));
        QVERIFY(room->isRoomStateLoaded()); // the flag of an update is ignored

        m_recorder->clear();
        // Apart from the flag, only the relation differs from the values just stored, so the equal
        // name and status must announce nothing.
        m_pool->createOrUpdateRoom(5, RoomRelationType::Monitor, "Renamed", "extra",
                                   RoomStatus::Regular, "path", false);
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomRelationTypeChanged"});
    }

    void removalGoesOutAfterTheRoomLeft()
    {
        create(5, RoomRelationType::Talker);
        // Starts as true so that the test also fails if the inspector never sees a RoomDeleted
        // event.
        bool foundDuringEvent = true;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() == ModelEventType::RoomDeleted)
                foundDuringEvent = m_pool->containsRoomId(5);
        });
        m_recorder->clear();
        m_pool->removeRoom(5);
        // No room 5 is left by now. The single RoomDeleted below shows that removing an unknown id
        // is silent.
        m_pool->removeRoom(5);
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomDeleted"});
        QVERIFY(!foundDuringEvent);
    }

    void clearRemovesInCreationOrder()
    {
        QList<qint64> deleted;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() == ModelEventType::RoomDeleted)
                deleted.append(static_cast<const RoomDeletedModelEvent&>(event).roomId());
        });
        // The ids are out of order on purpose: sorting by id would give 10, 20, 30, while creation
        // order gives 30, 10, 20.
        for (qint64 id : {30, 10, 20})
            create(id, RoomRelationType::Talker);
        m_pool->clear();
        QCOMPARE(deleted, (QList<qint64>{30, 10, 20}));
        QVERIFY(m_pool->isEmpty());
    }

    // The rooms are created with the loaded flag off, because a room that is already loaded gets
    // no event from setAllRoomsStateLoaded().
    void loadedOnceEach()
    {
        create(1, RoomRelationType::Talker, "Room", RoomStatus::Regular, false);
        create(2, RoomRelationType::Monitor, "Room", RoomStatus::Regular, false);
        m_recorder->clear();
        m_pool->setAllRoomsStateLoaded();
        QCOMPARE(m_recorder->shortNames(), QStringList(2, "RoomLoaded"));
        m_recorder->clear();
        m_pool->setAllRoomsStateLoaded();
        QVERIFY(m_recorder->names().isEmpty());
        // Rooms 1 and 2 are loaded already, so the next pass may announce this late one alone.
        create(3, RoomRelationType::Talker, "Room", RoomStatus::Regular, false);
        m_recorder->clear();
        m_pool->setAllRoomsStateLoaded();
        QCOMPARE(m_recorder->shortNames(), QStringList{"RoomLoaded"});
    }

    // Only one invitation exists at a time: starting one for visitor 8 first deletes the room made
    // for visitor 7, then creates the new one.
    void proactiveRoomIsReplaced()
    {
        m_pool->startProactiveChat(7);
        m_recorder->clear();
        m_pool->startProactiveChat(8);
        QCOMPARE(m_recorder->shortNames(), (QStringList{"RoomDeleted", "RoomCreated"}));
        QCOMPARE(m_pool->rooms().size(), 1);
        // The invitation is stored under the largest qint64 value, 2^63 - 1, and not under the id
        // of the visitor.
        Room* room = m_pool->findRoomById(9223372036854775807);
        QVERIFY(room);
        QCOMPARE(room->proactiveVisitorId(), 8);
        QCOMPARE(room->name(), QStringLiteral("INVITATION"));
        QCOMPARE(room->extraText1(), QStringLiteral("INVITATION"));
        QCOMPARE(room->relationType().value(), 1);
        QCOMPARE(room->status().value(), 1);
        QVERIFY(room->uploadPathSegment().isEmpty());
        QVERIFY(!room->isRoomStateLoaded());
        QVERIFY(room->isProactive());
        QCOMPARE(m_pool->findProactiveRoomForVisitor(8), room);
        QVERIFY(!m_pool->findProactiveRoomForVisitor(7));
    }

    // The texts are compared character by character, including the \r\n line ends, so a change of
    // wording has to be made here too.
    void proactiveChatAppeals_data()
    {
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("text");
        QTest::newRow("away") << true
                              << "Initiating Proactive Chat is not possible when Quillmere Console "
                                 "is in Away status.\r\n\r\nPlease change the console status to "
                                 "Online first.";
        QTest::newRow("visitor with other operators")
            << false
            << "Cannot initiate proactive chat.\r\n\r\nThis visitor is already chatting with "
               "other operator(s).";
    }
    void proactiveChatAppeals()
    {
        QFETCH(bool, away);
        QFETCH(QString, text);
        m_model->setMyPresenceStatus(away ? OperatorPresenceStatus::Away
                                          : OperatorPresenceStatus::Online);
        // Monitoring comes first, because the visitor pool refuses visitors outside rooms while it
        // is off.
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(7));
        // Set in both rows, so the away row also shows that the presence status is reported ahead
        // of the other operators. Room 500 is not in the pool: the relation alone is enough to
        // refuse.
        m_model->visitorToRoomRelations()->setRelations({{7, 500}});
        QString title;
        QString shown;
        m_recorder->setInspector([&](const ModelEvent& event) {
            if (event.type() != ModelEventType::AppealToUser)
                return;
            title = static_cast<const AppealToUserModelEvent&>(event).title();
            shown = static_cast<const AppealToUserModelEvent&>(event).text();
        });
        m_recorder->clear();
        m_pool->startProactiveChat(7);
        QCOMPARE(m_recorder->shortNames(), QStringList{"AppealToUser"});
        QCOMPARE(title, QStringLiteral("Cannot Initiate Proactive Chat"));
        QCOMPARE(shown, text);
        QVERIFY(m_pool->isEmpty());
    }

    // A visitor missing from the visitor pool causes a critical log line, but the invitation room
    // is created all the same.
    void unknownVisitorStillGetsAnInvitation()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId= 3");
        m_pool->startProactiveChat(3);
        QVERIFY(m_pool->findProactiveRoomForVisitor(3));
    }

    void roomByTalkersNeedsExactlyTwo()
    {
        create(1, RoomRelationType::Talker);
        create(2, RoomRelationType::Talker);
        create(3, RoomRelationType::Talker);
        m_pool->findRoomById(1)->setOnlineTalkers({talker(10, "A")});
        // Room 2 holds both 10 and 20 but also 30, so it must not match. Room 3 holds just the
        // pair, in reverse order, and is the one found. For 10 and 30 there is only room 2, hence
        // no result.
        m_pool->findRoomById(2)->setOnlineTalkers(
            {talker(10, "A"), talker(20, "B"), talker(30, "C")});
        m_pool->findRoomById(3)->setOnlineTalkers({talker(20, "B"), talker(10, "A", false)});
        QCOMPARE(m_pool->findRoomByTalkers(10, 20), m_pool->findRoomById(3));
        QVERIFY(!m_pool->findRoomByTalkers(10, 30));
    }

    void lookupsByRelation()
    {
        create(1, RoomRelationType::Talker);
        create(2, RoomRelationType::Monitor);
        create(3, RoomRelationType::Talker);
        QCOMPARE(m_pool->countRoomsByRelationType(RoomRelationType::Talker), 2);
        QCOMPARE(m_pool->roomsByRelationType(RoomRelationType::Monitor).at(0)->roomId(), 2);
        QCOMPARE(m_pool->roomIds(), (QList<qint64>{1, 2, 3}));
    }

private:
    // Leaves the extra text and the upload path empty. Rooms count as loaded unless a test asks
    // otherwise.
    void create(qint64 id, RoomRelationType relation, const QString& name = "Room",
                RoomStatus status = RoomStatus::Regular, bool loaded = true)
    {
        m_pool->createOrUpdateRoom(id, relation, name, "", status, "", loaded);
    }

    // Belongs to the model and is fetched anew by init(), so it is not deleted here.
    RoomPool* m_pool = nullptr;
};

// Runs on a QCoreApplication without a GUI. The moc file is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(RoomPoolTest)
#include "tst_room_pool.moc"
