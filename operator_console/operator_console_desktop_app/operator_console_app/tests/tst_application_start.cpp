#include "impl/application.h"
#include "impl/global_actions_impl.h"
#include "impl/main_window_registry.h"

#include "main_window.h"

#include "generous_wait.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// What the start leaves until the first main window's first frame is on
// screen: the frame shows none of it.
class ApplicationStartTest : public QObject
{
    Q_OBJECT

private slots:
    void windowIconComesAfterTheFirstFrame()
    {
        char name[] = "tst_application_start";
        char* argv[] = {name, nullptr};
        int argc = 1;
        operator_console_app_impl::Application application(argc, argv);
        const QList<MainWindow*> windows = application.mainWindowRegistry()->mainWindows();
        QCOMPARE(windows.size(), 1);
        QPointer<MainWindow> window = windows.first();
        QVERIFY(window->isVisible());
        QVERIFY2(QGuiApplication::windowIcon().isNull(), "decoded before the first frame");
        QVERIFY2(window->windowIcon().isNull(), "the window's own before its first frame");

        QSignalSpy firstFrame(window.data(), &MainWindow::firstFrameShown);
        QVERIFY(firstFrame.wait(generousWaitMs));
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
        // The window's own, in its palette's colours.
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(64, 64)));
        QVERIFY(window->windowIcon().cacheKey() != QGuiApplication::windowIcon().cacheKey());

        // A frame painted later is not the first one again.
        window->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(firstFrame.size(), 1);

        QTimer::singleShot(0, application.globalActions()->exitAction(), &QAction::trigger);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_APPLESS_MAIN(ApplicationStartTest)
#include "tst_application_start.moc"
