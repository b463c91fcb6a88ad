/*
 * Checks that a permission answer reaches its callback once, on the right thread and at the right
 * time. The delivery tests hand a recording callback to requestPermission() or deliverStatus() and
 * then compare the count, status or thread it noted. Whether the event loop has run in between
 * decides what the count has to be.
 */
#include "generous_wait.h"
#include "misc/application_permissions.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

namespace {

struct Delivery
{
    int calls = 0;
    ApplicationPermissionStatus status = ApplicationPermissionStatus::Undetermined;
    QThread* thread = nullptr;

    // The lambda writes through this, so the Delivery has to outlive every call still queued for
    // it.
    ApplicationPermissions::Callback callback()
    {
        return [this](ApplicationPermissionStatus s) {
            ++calls;
            status = s;
            thread = QThread::currentThread();
        };
    }
};

} // namespace

class ApplicationPermissionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPermissionIsGranted()
    {
        QCOMPARE(ApplicationPermissions::checkPermission(ApplicationPermission::ScreenRecording),
                 ApplicationPermissionStatus::Granted);
    }

    void requestOnTheContextsThreadAnswersAtOnce()
    {
        QObject context;
        Delivery delivery;
        ApplicationPermissions::requestPermission(ApplicationPermission::ScreenRecording, &context,
                                                  delivery.callback());
        QCOMPARE(delivery.calls, 1);
        QCOMPARE(delivery.status, ApplicationPermissionStatus::Granted);
    }

    void requestFromAWorkerAnswersOnTheContextsThread_data()
    {
        QTest::addColumn<bool>("withContext");
        QTest::newRow("context object") << true;
        QTest::newRow("null context uses the application") << false;
    }
    void requestFromAWorkerAnswersOnTheContextsThread()
    {
        QFETCH(bool, withContext);
        QObject context;
        Delivery delivery;
        QThread* worker = QThread::create([&] {
            ApplicationPermissions::requestPermission(ApplicationPermission::ScreenRecording,
                                                      withContext ? &context : nullptr,
                                                      delivery.callback());
        });
        worker->start();
        // wait() blocks this thread without running its events, so an answer queued by the worker
        // cannot arrive before the check for 0 calls below.
        QVERIFY(worker->wait(generousWaitMs));
        delete worker;
        QCOMPARE(delivery.calls, 0);
        // QTRY_COMPARE runs the event loop while it waits, which lets the queued answer through.
        QTRY_COMPARE(delivery.calls, 1);
        QCOMPARE(delivery.thread, QThread::currentThread());
    }

    void forcedQueuedCallRunsOnALaterTurn()
    {
        QObject context;
        Delivery delivery;
        // The last argument asks for a queued call even though the context lives on the current
        // thread.
        ApplicationPermissions::deliverStatus(&context, delivery.callback(),
                                              ApplicationPermissionStatus::Denied, true);
        QCOMPARE(delivery.calls, 0);
        QCoreApplication::processEvents();
        QCOMPARE(delivery.calls, 1);
        QCOMPARE(delivery.status, ApplicationPermissionStatus::Denied);
    }

    void destroyedContextDropsTheCall()
    {
        Delivery delivery;
        {
            // The context dies with the answer still queued, and Qt discards events posted to a
            // destroyed object. The Delivery lives outside the block so that its count can still
            // be read.
            QObject context;
            ApplicationPermissions::deliverStatus(&context, delivery.callback(),
                                                  ApplicationPermissionStatus::Granted, true);
        }
        QCoreApplication::processEvents();
        QCOMPARE(delivery.calls, 0);
    }
};

QTEST_GUILESS_MAIN(ApplicationPermissionsTest)
#include "tst_application_permissions.moc"
