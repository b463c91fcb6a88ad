#include "impl/application.h"
#include "impl/global_actions_impl.h"
#include "impl/main_window_registry.h"

#include "live_update.h"

#include "fake_http_server.h"
#include "generous_wait.h"
#include "impl/live_update_impl.h"

#include <QAction>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The process-wide services the application starts end with it, before Qt's
// own teardown, not at the process's exit.
class ApplicationExitTest : public QObject
{
    Q_OBJECT

private slots:
    void liveUpdateEndsWithTheApplication()
    {
        char name[] = "tst_application_exit";
        char* argv[] = {name, nullptr};
        int argc = 1;
        QPointer<LiveUpdate> liveUpdate;
        QPointer<QNetworkAccessManager> manager;
        {
            operator_console_app_impl::Application application(argc, argv);
            liveUpdate = LiveUpdate::instance();
            manager = liveUpdate->impl()->networkAccessManager();

            // One answered request, so that the manager runs its connection thread.
            FakeHttpServer server;
            QVERIFY(server.listen());
            QNetworkReply* reply = manager->get(QNetworkRequest(server.url()));
            QVERIFY(QTest::qWaitFor([reply] { return reply->isFinished(); }, generousWaitMs));
            reply->deleteLater();

            // File > Exit, run to its end: the last window goes, the loop quits.
            QSignalSpy lastWindowGone(application.mainWindowRegistry(),
                                      &MainWindowRegistry::lastMainWindowDestroyed);
            QVERIFY(!application.mainWindowRegistry()->mainWindows().isEmpty());
            QTimer::singleShot(0, application.globalActions()->exitAction(), &QAction::trigger);
            QCOMPARE(QCoreApplication::exec(), 0);
            QCOMPARE(lastWindowGone.size(), 1);
            QVERIFY(manager);
        }
        QVERIFY2(!liveUpdate, "the live-update service is freed with the application");
        QVERIFY2(!manager, "its network manager too");
    }
};

QTEST_APPLESS_MAIN(ApplicationExitTest)
#include "tst_application_exit.moc"
