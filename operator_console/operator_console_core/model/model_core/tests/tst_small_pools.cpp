/*
 * Checks the smaller parts of the model: the visitor to room relations, the canned responses, the
 * display event list, the access restrictions and the operator's own permissions. Each test takes
 * its object straight from the model of the base fixture, changes it, and compares both the
 * content and the recorded events. Much of it is about when an event goes out: some calls announce
 * themselves even if nothing changed, some only on a real change, and some clear() calls not at
 * all. Those differences are expected behaviour here and should not be evened out by accident.
 */
#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "account_model_events.h"
#include "canned_response_pool.h"
#include "display_event_list.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "model_fixtures.h"
#include "model_test_case.h"

#include <QTest>

using Relations = QHash<qint64, qint64>;

class SmallPoolsTest : public ModelTestCase
{
    Q_OBJECT

private slots:

    // setRelations() replaces the whole table and reports the difference as visitor and room
    // pairs. A visitor who moves shows up on both sides, with the old room among the removed and
    // the new room among the added.
    void relationChanges()
    {
        Relations added;
        Relations removed;
        m_recorder->setInspector([&](const ModelEvent& event) {
            // The cast is made without looking at the type, so this test may only trigger relation
            // events while the inspector is set.
            const auto& update = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
            added = update.addedRelations();
            removed = update.removedRelations();
        });
        VisitorToRoomRelations* relations = m_model->visitorToRoomRelations();

        relations->setRelations({{1, 10}, {2, 20}});
        QCOMPARE(added, (Relations{{1, 10}, {2, 20}}));
        QCOMPARE(removed, Relations());

        // Visitor 1 moves, 2 leaves, 3 arrives.
        relations->setRelations({{1, 11}, {3, 20}});
        QCOMPARE(added, (Relations{{1, 11}, {3, 20}}));
        QCOMPARE(removed, (Relations{{1, 10}, {2, 20}}));

        // The same table again still sends an event, with both sides empty, which is why the count
        // below is 3.
        relations->setRelations({{1, 11}, {3, 20}});
        QCOMPARE(added, Relations());
        QCOMPARE(removed, Relations());
        QCOMPARE(m_recorder->count("VisitorToRoomRelationUpdatedModelEvent"), 3);

        m_recorder->clear();
        // Unlike setRelations(), clear() empties the table without an event.
        relations->clear();
        QVERIFY(m_recorder->names().isEmpty());
        QVERIFY(relations->relations().isEmpty());
    }

    void relationLookups()
    {
        VisitorToRoomRelations* relations = m_model->visitorToRoomRelations();
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(1));
        // Neither room is in the room pool and visitor 2 is not in the visitor pool. The table
        // holds plain ids, so an id lookup can succeed where the object lookup gives null.
        relations->setRelations({{1, 10}, {2, 20}});

        qint64 roomId = 0;
        QVERIFY(relations->roomIdOfVisitor(1, &roomId));
        QCOMPARE(roomId, 10);
        QVERIFY(!relations->roomOfVisitor(1)); // no such room in the pool
        QVERIFY(!relations->roomIdOfVisitor(5, &roomId));

        qint64 visitorId = 0;
        // The lookup also works backwards: room 20 leads to visitor 2. The result comes through
        // the pointer, and the returned bool tells whether there is one.
        QVERIFY(relations->visitorIdOfRoom(20, &visitorId));
        QCOMPARE(visitorId, 2);
        QVERIFY(!relations->visitorIdOfRoom(30, &visitorId));
        QCOMPARE(relations->visitorOfRoom(10), m_model->visitorPool()->findVisitorById(1));
        QVERIFY(!relations->visitorOfRoom(20)); // related, but not in the visitor pool
    }

    void cannedResponses()
    {
        CannedResponsePool* pool = m_model->cannedResponsePool();
        pool->setCannedResponses(
            {CannedResponse("a1", CannedResponseOwnerType::Company, "[Hi]Hello", "Company/"),
             CannedResponse("b2", CannedResponseOwnerType::Operator, "Bye", "Operator/")});
        QCOMPARE(pool->findCannedResponseById("b2").text(), QStringLiteral("Bye"));
        // Ids are matched by case, so "A1" does not find "a1". A failed lookup gives a null
        // response.
        QVERIFY(pool->findCannedResponseById("A1").isNull());
        // The display text includes the bracketed part, and "Hello" alone is no match.
        QCOMPARE(pool->findCannedResponseByDisplayText("[Hi]Hello").id(), QStringLiteral("a1"));
        QVERIFY(pool->findCannedResponseByDisplayText("Hello").isNull());

        pool->clear();
        // The second call finds the pool empty and still sends its event: one from setting the
        // responses and two from clearing make the three below.
        pool->clear();
        QVERIFY(pool->cannedResponses().isEmpty());
        QCOMPARE(m_recorder->shortNames(),
                 QStringList(3, QStringLiteral("CannedResponsePoolUpdated")));
    }

    void displayEventsKeepTheLatest1024()
    {
        QList<qint64> added;
        QList<qint64> removed;
        m_recorder->setInspector([&](const ModelEvent& event) {
            // Cast without a type check, so nothing but additions to the list may happen while
            // this inspector is set.
            const auto& update = static_cast<const DisplayEventListUpdatedModelEvent&>(event);
            added = update.addedDisplayEventIds();
            removed = update.removedDisplayEventIds();
        });
        DisplayEventList* list = m_model->displayEventList();
        list->addInfoDisplayEvent("first");
        // Remembered now, because this entry is the one pushed out later and can then be known
        // only by its id.
        const qint64 firstId = list->displayEvents().constFirst().id();
        QCOMPARE(added, QList<qint64>{firstId});
        QVERIFY(removed.isEmpty());
        // An info entry has the type value 1, the warning further down has 0.
        QCOMPARE(list->displayEvents().constFirst().type().value(), 1);

        // Starts at 2 because "first" is already in the list: 1023 more make exactly 1024, and
        // nothing may be dropped yet.
        for (int i = 2; i <= 1024; ++i)
            list->addInfoDisplayEvent(QString::number(i));
        QCOMPARE(list->displayEvents().size(), 1024);
        QVERIFY(removed.isEmpty());

        // One entry beyond the limit pushes out the oldest. The same event names the new id as
        // added and the first id as removed, and "2" moves to the front.
        list->addWarningDisplayEvent("1025th");
        QCOMPARE(list->displayEvents().size(), 1024);
        QCOMPARE(removed, QList<qint64>{firstId});
        QCOMPARE(added, QList<qint64>{list->displayEvents().constLast().id()});
        QCOMPARE(list->displayEvents().constLast().type().value(), 0);
        QCOMPARE(list->displayEvents().constFirst().text(), QStringLiteral("2"));
        // One event for each addition, 1 + 1023 + 1 = 1025, so the dropped entry gets no event of
        // its own.
        QCOMPARE(m_recorder->names().size(), 1025);
    }

    // Clearing the model leaves the display events in place.
    void displayEventsSurviveClear()
    {
        m_model->displayEventList()->addInfoDisplayEvent("kept");
        m_model->clear();
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), 1);
    }

    void accessRestrictionsOwnTheirEntries()
    {
        AccessRestrictionsPool* pool = m_model->accessRestrictionsPool();
        // The pool takes over the raw pointers it is given. This one may be used further only as
        // long as each new list contains it again.
        auto* kept = new AccessRestrictionsIpAddress("192.0.2.1", "kept");
        pool->setIpAddresses({kept, new AccessRestrictionsIpAddress("192.0.2.2", "dropped")});
        QCOMPARE(pool->ipAddresses().size(), 2);

        // Handing an entry back, twice even, keeps it alive (ASan watches).
        pool->setIpAddresses({kept, kept, new AccessRestrictionsIpAddress("192.0.2.3", "new")});
        // The entry handed in twice is stored once, so three pointers make two entries, with the
        // kept one still in front.
        QCOMPARE(pool->ipAddresses().size(), 2);
        QCOMPARE(pool->ipAddresses().at(0)->description(), QStringLiteral("kept"));

        m_recorder->clear();
        // Setting an empty list is announced, while clear() below empties the pool silently. The
        // kept entry must not be used after this line.
        pool->setIpAddresses({});
        QVERIFY(pool->ipAddresses().isEmpty());
        QCOMPARE(m_recorder->shortNames(), QStringList{"AccessRestrictionsPoolUpdated"});

        pool->setIpAddresses({new AccessRestrictionsIpAddress("192.0.2.4", "")});
        m_recorder->clear();
        pool->clear();
        QVERIFY(pool->ipAddresses().isEmpty());
        QVERIFY(m_recorder->names().isEmpty());
    }

    void permissionsAnnounceChangesOnly()
    {
        MyOperatorPermissions* permissions = m_model->myOperatorPermissions();
        // These calls pass values that match the starting state, so no event is expected.
        permissions->setEditMessages(false);
        permissions->setSuperviseChats(QString());
        permissions->setSuperviseChats(QStringLiteral(""));
        QVERIFY(m_recorder->names().isEmpty());

        // Nine setters, each with a new value, give nine events. Repeating two of them afterwards
        // must leave the total at nine.
        permissions->setAutoAcceptChats(true);
        permissions->setBlockVisitors(true);
        permissions->setMonitorChats(true);
        permissions->setUpdateOperatorCannedResponses(true);
        permissions->setUpdateDepartmentCannedResponses(true);
        permissions->setUpdateCompanyCannedResponses(true);
        permissions->setDeleteMessages(true);
        permissions->setEditMessages(true);
        permissions->setSuperviseChats("all");
        QCOMPARE(m_recorder->count("MyOperatorPermissionsChangedModelEvent"), 9);
        permissions->setEditMessages(true);
        permissions->setSuperviseChats("all");
        QCOMPARE(m_recorder->names().size(), 9);
        // Read back only after all setters have run: a setter that wrote to the wrong field would
        // leave its own getter false.
        QVERIFY(permissions->autoAcceptChats() && permissions->blockVisitors() &&
                permissions->monitorChats() && permissions->updateOperatorCannedResponses() &&
                permissions->updateDepartmentCannedResponses() &&
                permissions->updateCompanyCannedResponses() && permissions->deleteMessages() &&
                permissions->editMessages());

        m_recorder->clear();
        // All fields are reset under a single event instead of one for each field.
        permissions->clear();
        QCOMPARE(m_recorder->shortNames(), QStringList{"MyOperatorPermissionsChanged"});
        QVERIFY(!permissions->autoAcceptChats() && !permissions->editMessages());
        QVERIFY(permissions->superviseChats().isNull());

        m_recorder->clear();
        // Nothing is left to reset, yet clear() sends its event again, in contrast to the setters.
        permissions->clear();
        QCOMPARE(m_recorder->shortNames(), QStringList{"MyOperatorPermissionsChanged"});
    }

private:
};

QTEST_GUILESS_MAIN(SmallPoolsTest)
#include "tst_small_pools.moc"
