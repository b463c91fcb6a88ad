#include "account_model_events.h"
#include "canned_response_pool.h"
#include "display_event_list.h"
#include "model.h"
#include "room_pool.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "message_recorder.h"
#include "model_event_recorder.h"
#include "model_fixtures.h"

#include <QProcess>
#include <QTest>

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.reset(new RecordedModel);
        m_model = m_fixture->model.get();
        m_recorder = m_fixture->recorder.get();
    }
    void cleanup() { m_fixture.reset(); }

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
        m_model->setMyPresenceStatus(OperatorPresenceStatus::Offline);
        QVERIFY(m_recorder->names().isEmpty());
        m_model->setMyPresenceStatus(OperatorPresenceStatus::Away);
        QCOMPARE(m_recorder->shortNames(), QStringList{"MyOperatorPresenceStatusChanged"});
        QCOMPARE(m_model->myPresenceStatus().value(), 3);
    }

    void billingMessagesAreAnnouncedAlways()
    {
        const BillingMessageList list{BillingMessage(BillingMessageType::Custom, "pay")};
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
        m_model->visitorToRoomRelations()->setRelations({{2, 500}});
        QCOMPARE(m_model->visitorChatStatus(1).value(), 0);
        QCOMPARE(m_model->visitorChatStatus(2).value(), 2); // a room this console does not hold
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
        QCOMPARE(m_recorder->shortNames(),
                 (QStringList{"BillingMessagesChanged", "VisitorPoolUpdated", "VisitorPoolCleared",
                              "CannedResponsePoolUpdated", "MyOperatorPermissionsChanged"}));
        QCOMPARE(m_model->myPresenceStatus().value(), 2);
        QCOMPARE(m_model->visitorPool()->visitorCount(), 0);
        QCOMPARE(m_model->displayEventList()->displayEvents().size(), 1);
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
        child.start(QCoreApplication::applicationFilePath(), {"--queued-connection"});
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0);
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(errors.contains("model events are delivered by direct connection only"),
                 qPrintable(errors));
    }

private:
    std::unique_ptr<RecordedModel> m_fixture;
    Model* m_model = nullptr;
    ModelEventRecorder* m_recorder = nullptr;
};

// A receiver that queues its connection: the event would outlive the emitter's stack.
int runQueuedConnection()
{
    Model model;
    QObject receiver;
    QObject::connect(
        &model, &Model::modelEvent, &receiver, [](const ModelEvent&) {}, Qt::QueuedConnection);
    model.setMyPresenceStatus(OperatorPresenceStatus::Online);
    QCoreApplication::processEvents();
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--queued-connection")
        return runQueuedConnection();
    ModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_model.moc"
