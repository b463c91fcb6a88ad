/*
 * Starts web-API operations on the controller and checks the job each one returns: its outcome,
 * its lifetime, and the objects the controller itself owns. A test takes the newest entry of
 * m_webApiRequests and ends that request by hand through its fake reply. The client is released by
 * a deferred delete, so the tests deliver those events explicitly before they look whether it is
 * gone.
 */
#include "controller_async_job.h"
#include "impl/controller_impl.h"
#include "impl/operator_authentication_watcher.h"
#include "impl/operator_presence_manager.h"
#include "impl/sync_manager.h"
#include "impl/visitor_monitoring_on_off_manager.h"

#include "controller_test_case.h"
#include "fake_network_reply.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class ControllerAsyncJobTest : public ControllerTestCase
{
    Q_OBJECT

private slots:
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("success") << QByteArray("{}") << int(QNetworkReply::NoError)
                                 << int(ControllerAsyncJob::Succeeded) << "";
        // Both failing rows hand the job the same network text, "Connection refused". Here the
        // body has an errorDescription, and that wins; the next row has an empty body, so the
        // network text is used.
        QTest::newRow("service's description")
            << QByteArray(R"({"errorDescription":"Address already blocked"})")
            << int(QNetworkReply::ContentConflictError) << int(ControllerAsyncJob::Failed)
            << "Address already blocked";
        QTest::newRow("network error text")
            << QByteArray() << int(QNetworkReply::ConnectionRefusedError)
            << int(ControllerAsyncJob::Failed) << "Connection refused";
    }
    void outcome()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        QFETCH(int, state);
        QFETCH(QString, errorText);
        ControllerAsyncJob* job = m_controller->blockIpAddress("192.0.2.1", "spam");
        QCOMPARE(job->state(), ControllerAsyncJob::Running);
        // The job is still Running when it is returned, so a spy attached now can't miss the
        // signal.
        QSignalSpy finished(job, &ControllerAsyncJob::finished);
        const FakeWebApiRequestFactory::Request request = m_webApiRequests.constLast();
        QPointer<QObject> client = request.client;

        request.reply->finishWith(body, QNetworkReply::NetworkError(error), "Connection refused");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(int(job->state()), state);
        QCOMPARE(job->errorText(), errorText);

        // The client (and with it the reply) goes; the recorded outcome stays.
        QVERIFY(client);
        // No event loop runs inside a test function, so the pending deletion has to be delivered
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!client);
        QCOMPARE(int(job->state()), state);
        QCOMPARE(job->errorText(), errorText);
        QCOMPARE(finished.size(), 1);
    }

    void jobsBelongToTheControllerUntilTakenOver()
    {
        QPointer<ControllerAsyncJob> kept = m_controller->unblockIpAddress("192.0.2.1");
        QPointer<ControllerAsyncJob> taken = m_controller->deleteCannedResponse("abc");
        QCOMPARE(kept->parent(), m_controller.get());
        QObject caller;
        // A job given another parent is no longer a child of the controller, so it outlives the
        // reset below, while the job left alone goes with the controller.
        taken->setParent(&caller);
        m_controller.reset();
        QVERIFY(!kept);
        QVERIFY(taken);
        // The job going first releases its client too.
        QPointer<QObject> client = m_webApiRequests.constLast().client;
        delete taken.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!client);
    }

    void controllerOwnsItsNeedsAndManagers()
    {
        QPointer<ControllerNeeds> needs = m_needs;
        QCOMPARE(m_needs->parent(), m_controller.get());
        const QList<QObject*> children = m_controller->children();
        // Finds the position of the child with exactly this class, not a subclass, or -1. QObject
        // keeps children in the order they were added, so positions tell the order of creation.
        const auto index = [&](const QMetaObject& type) {
            for (int i = 0; i < children.size(); ++i) {
                if (children.at(i)->metaObject() == &type)
                    return i;
            }
            return -1;
        };
        using namespace controller_impl;
        QVERIFY(index(OperatorPresenceManager::staticMetaObject) >= 0);
        QVERIFY(index(OperatorAuthenticationWatcher::staticMetaObject) >= 0);
        // The watcher's index is already known to be 0 or more, so a larger one also proves that
        // SyncManager exists.
        QVERIFY(index(SyncManager::staticMetaObject) >
                index(OperatorAuthenticationWatcher::staticMetaObject));
        QVERIFY(index(VisitorMonitoringOnOffManager::staticMetaObject) >
                index(SyncManager::staticMetaObject));
        m_controller.reset();
        QVERIFY(!needs);
    }

    void factoryMakesTheImplementation()
    {
        // Created without a parent: the controller must take it over, as the last check shows.
        auto* needs = new FakeControllerNeeds(m_model, m_network.get());
        QObject owner;
        Controller* controller = Controller::create(needs, &owner);
        QVERIFY(qobject_cast<controller_impl::ControllerImpl*>(controller));
        QCOMPARE(controller->parent(), &owner);
        QCOMPARE(needs->parent(), controller);
    }
};

QTEST_GUILESS_MAIN(ControllerAsyncJobTest)
#include "tst_controller_async_job.moc"
