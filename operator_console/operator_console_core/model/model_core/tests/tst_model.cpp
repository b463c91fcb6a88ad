/*
 * Tests the model as a whole: its starting state, which setters raise events and in what order,
 * what a reset or a new identity wipes, and the answers it derives from its pools and the
 * relations together. Tests fill m_model, empty m_recorder where setup would have left events in
 * it, make the call and compare the recorded event names as an ordered list. The executable also
 * serves as its own child process: started with a special switch, it makes a connection the model
 * does not allow, and the parent checks how it ends.
 */
#include "account_model_events.h"
#include "canned_response_pool.h"
#include "display_event_list.h"
#include "generous_wait.h"
#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "message_recorder.h"
#include "model_fixtures.h"
#include "model_test_case.h"

#include <QProcess>
#include <QTest>

class ModelTest : public ModelTestCase
{
    Q_OBJECT

private slots:

    void newModelIsEmpty()
    {
        QCOMPARE(m_model->myOperatorNumber(), 0);
        QCOMPARE(m_model->myOperatorSessionId(), 0);
        QCOMPARE(m_model->myPresenceStatus().value(), 2);
        QVERIFY(!m_model->isOperatorConsoleStateLoaded());
        QVERIFY(m_model->billingMessages().isEmpty());
        QVERIFY(m_model->roomPool()->isEmpty());
        QCOMPARE(m_model->visitorPool()->visitorCount(), 0);
        QVERIFY(m_model->cannedResponsePool()->cannedResponses().isEmpty());
        QVERIFY(m_model->uploadPathSegment().isEmpty());
    }

    void presenceIsAnnouncedOnChangeOnly()
    {
        // A new model is already Offline, so this call changes nothing and must stay silent. The
        // move to Away is the first real change.
        m_model->setMyPresenceStatus(OperatorPresenceStatus::Offline);
        QVERIFY(m_recorder->names().isEmpty());
        m_model->setMyPresenceStatus(OperatorPresenceStatus::Away);
        QCOMPARE(m_recorder->shortNames(), QStringList{"MyOperatorPresenceStatusChanged"});
        QCOMPARE(m_model->myPresenceStatus().value(), 3);
    }

    void billingMessagesAreAnnouncedAlways()
    {
        const BillingMessageList list{BillingMessage(BillingMessageType::Custom, "pay")};
        // The same list is set twice and both calls count: the setter does not compare it with the
        // stored one.
        m_model->setBillingMessage(list);
        m_model->setBillingMessage(list);
        QCOMPARE(m_recorder->count("BillingMessagesChangedModelEvent"), 2);
        QCOMPARE(m_model->billingMessages().find(BillingMessageType::Custom).text(),
                 QStringLiteral("pay"));
    }

    void visitorChatStatus()
    {
        m_model->visitorPool()->setVisitorMonitoringOn();
        for (qint64 id : {1, 2})
            m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(id));
        // Room 500 is never created in the room pool, so the status of visitor 2 comes from the
        // relation alone. Visitor 1 has no relation and gets 0.
        m_model->visitorToRoomRelations()->setRelations({{2, 500}});
        QCOMPARE(m_model->visitorChatStatus(1).value(), 0);
        QCOMPARE(m_model->visitorChatStatus(2).value(), 2); // a room this console does not hold
        // The expected message must be registered before the call that logs it, and the test fails
        // if it does not come. The unknown visitor gets the same 0 as one without a chat, so only
        // the log tells the two apart.
        QTest::ignoreMessage(QtCriticalMsg, "Visitor not found by visitorId= 9");
        QCOMPARE(m_model->visitorChatStatus(9).value(), 0);
    }

    void clearResetsAllButTheDisplayEvents()
    {
        m_model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        m_model->displayEventList()->addInfoDisplayEvent("stays");
        m_model->visitorPool()->setVisitorMonitoringOn();
        m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(1));
        m_recorder->clear();

        m_model->clear();
        // The list pins the order in which clear() empties the parts. There is no RoomDeleted
        // because no room was created. The presence falls from Online back to the starting value
        // without an event of its own, so listeners cannot rely on MyOperatorPresenceStatusChanged
        // here.
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"BillingMessagesChanged", "VisitorPoolUpdated", "VisitorPoolCleared",
                              "OperatorPoolUpdated", "CannedResponsePoolUpdated",
                              "MyOperatorPermissionsChanged"}));
        QCOMPARE(m_model->myPresenceStatus().value(), 2);
        QCOMPARE(m_model->visitorPool()->visitorCount(), 0);
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), 1);
    }

    void identityStartsFromAClearedModel()
    {
        m_model->setOperatorConsoleIdentity(1, 10, "text", "upload", true);
        m_model->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, 10, "Me"), ModelFixtures::anOperator(2, 20, "Bob"),
             ModelFixtures::anOperator(3, 30, "Eve", OperatorPresenceStatus::Away)});
        for (qint64 roomId : {100, 200})
            m_model->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, "Room", "",
                                                    RoomStatus::Regular, "", true);
        m_model->visitorPool()->setVisitorMonitoringOn();
        for (qint64 id : {1, 2})
            m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(id));
        m_model->visitorToRoomRelations()->setRelations({{1, 100}});
        m_recorder->clear();

        m_model->setOperatorConsoleIdentity(5, 50, "text 2", "upload 2", false);
        // Two rooms give two RoomDeleted, and the three operators give one display line each
        // before the single OperatorPoolUpdated. The rooms go before the visitors, and both go
        // before the operators.
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"BillingMessagesChanged", "RoomDeleted", "RoomDeleted",
                              "VisitorPoolUpdated", "VisitorPoolCleared", "DisplayEventListUpdated",
                              "DisplayEventListUpdated", "DisplayEventListUpdated",
                              "OperatorPoolUpdated", "CannedResponsePoolUpdated",
                              "MyOperatorPermissionsChanged"}));
        const auto& lines = m_model->displayEventList()->displayEvents();
        // Display lines survive the reset, so the line written for Eve, the last operator in the
        // pool, can still be read afterwards.
        QCOMPARE(lines.constLast().text(), QStringLiteral("Operator Eve is now Offline"));
        QCOMPARE(m_model->myOperatorNumber(), 5);
        QCOMPARE(m_model->myOperatorSessionId(), 50);
        QCOMPARE(m_model->uploadPathSegment(), QStringLiteral("upload 2"));
        QCOMPARE(m_model->visitorPool()->visitorCount(), 0);
        // The relations are emptied too, although the event list above has no entry for them:
        // VisitorToRoomRelations::clear() is silent.
        QVERIFY(m_model->visitorToRoomRelations()->relations().isEmpty());
    }

    void endOfLoadingTakesTheOwnPresence()
    {
        m_model->setOperatorConsoleIdentity(1, 10, "", "", false);
        m_model->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, 10, "Me", OperatorPresenceStatus::Away)});
        m_recorder->clear();
        // The model looks up its own operator by session id 10 and takes over the presence found
        // there, Away. The loaded event comes first, so a listener of it may still see the old
        // presence.
        m_model->onEndOperatorConsoleStateLoading();
        QCOMPARE(m_recorder->shortNames(), (QStringList{"IsOperatorConsoleStateLoadedUpdated",
                                                        "MyOperatorPresenceStatusChanged"}));
        QVERIFY(m_model->isOperatorConsoleStateLoaded());
        QCOMPARE(m_model->myPresenceStatus().value(), 3);

        m_recorder->clear();
        // A second call only logs: no event is raised again.
        QTest::ignoreMessage(QtCriticalMsg, "Quillmere Console state is already loaded");
        m_model->onEndOperatorConsoleStateLoading();
        QVERIFY(m_recorder->names().isEmpty());
    }

    void endOfLoadingWithTheSamePresenceOrWithoutMe()
    {
        m_model->setOperatorConsoleIdentity(1, 10, "", "", false);
        // The pool entry is Offline, just like the model, so the end of loading has no presence
        // change to announce.
        m_model->operatorPool()->setOperators(
            {ModelFixtures::anOperator(1, 10, "Me", OperatorPresenceStatus::Offline)});
        m_recorder->clear();
        m_model->onEndOperatorConsoleStateLoading();
        QCOMPARE(m_recorder->shortNames(), QStringList{"IsOperatorConsoleStateLoadedUpdated"});

        // A new identity also resets the loaded flag; otherwise the next end of loading would be
        // refused as a repeat. Session 11 matches no operator, which is logged but does not keep
        // the model from becoming loaded.
        m_model->setOperatorConsoleIdentity(1, 11, "", "", false);
        m_recorder->clear();
        QTest::ignoreMessage(QtCriticalMsg, "Operator not found by m_myOperatorSessionId= 11");
        m_model->onEndOperatorConsoleStateLoading();
        QCOMPARE(m_recorder->shortNames(), QStringList{"IsOperatorConsoleStateLoadedUpdated"});
        QVERIFY(m_model->isOperatorConsoleStateLoaded());
    }

    void invitableVisitors()
    {
        m_model->visitorPool()->setVisitorMonitoringOn();
        for (qint64 id : {1, 2, 3, 4})
            m_model->visitorPool()->addOrUpdateVisitor(ModelFixtures::visitorSnapshot(id));
        m_model->roomPool()->createOrUpdateRoom(100, RoomRelationType::Talker, "Room", "",
                                                RoomStatus::Regular, "", true);
        // Visitor 2 is in a room created above, visitor 3 in room 900, which was never created.
        // Only the first kind of relation rules out an invitation.
        m_model->visitorToRoomRelations()->setRelations({{2, 100}, {3, 900}});
        m_model->roomPool()->startProactiveChat(4);
        QVERIFY(m_model->isVisitorInvitable(1));
        QVERIFY(!m_model->isVisitorInvitable(2)); // in my room
        QVERIFY(m_model->isVisitorInvitable(3));  // related to a room not held here
        QVERIFY(!m_model->isVisitorInvitable(4)); // invitation pending
        QVERIFY(!m_model->isVisitorInvitable(5)); // unknown
        // A room held here gives 1, where visitorChatStatus() above gets 2 for a room that is not
        // held.
        QCOMPARE(m_model->visitorChatStatus(2).value(), 1);
    }

    void notFoundTexts()
    {
        QCOMPARE(ModelUtil::operatorNotFoundMessage(42),
                 QStringLiteral("Operator not found by operatorNumber=42."));
        QCOMPARE(ModelUtil::roomNotFoundMessage(42),
                 QStringLiteral("Room not found by roomId=42."));
        QCOMPARE(ModelUtil::textMessageNotFoundMessage(-1),
                 QStringLiteral("TextMessage not found by textMessageId=-1."));
        QCOMPARE(ModelUtil::visitorNotFoundMessage(42),
                 QStringLiteral("Visitor not found by visitorId=42."));
    }

    void queuedConnectionStopsTheTestBuild()
    {
        QProcess child;
        // The forbidden connection is expected to end the whole process, so it runs in a second
        // copy of this executable, started with the switch that main() looks for.
        child.start(QCoreApplication::applicationFilePath(), {"--queued-connection"});
        QVERIFY(child.waitForFinished(generousWaitMs));
        // An abnormal end and a non-zero exit code both count as stopped. The text check below
        // then makes sure that the child ended for the expected reason and not through some other
        // crash.
        QVERIFY(child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0);
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(errors.contains("model events are delivered by direct connection only"),
                 qPrintable(errors));
    }

private:
};

// A receiver that queues its connection: the event would outlive the emitter's stack.
int runQueuedConnection()
{
    Model model;
    QObject receiver;
    QObject::connect(
        &model, &Model::modelEvent, &receiver, [](const ModelEvent&) {}, Qt::QueuedConnection);
    model.setMyPresenceStatus(OperatorPresenceStatus::Online);
    // If the process is still running here, a queued call gets its chance to be delivered, and the
    // return of 0 then makes the parent test fail.
    QCoreApplication::processEvents();
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The switch is handled before qExec(), which would take it for an unknown option of its own.
    // Other arguments, such as the names of single tests, go through to Qt Test.
    if (argc == 2 && QByteArray(argv[1]) == "--queued-connection")
        return runQueuedConnection();
    ModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_model.moc"
