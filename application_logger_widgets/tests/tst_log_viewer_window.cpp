/*
 * Checks where the log viewer window opens: at a fixed first place, later at the geometry it had
 * when closed. Both tests take the window from instance(), close it, wait until the object is gone
 * and call instance() again, so that the second window depends on what the first one left behind.
 */
#include "log_viewer_widget.h"
#include "log_viewer_window.h"

#include <QPointer>
#include <QTest>

class LogViewerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningThenTheStoredGeometry()
    {
        QPointer<LogViewerWindow> window = LogViewerWindow::instance();
        QCOMPARE(LogViewerWindow::instance(), window.data());
        QCOMPARE(window->geometry(), QRect(256, 256, 320, 200));
        QCOMPARE(window->windowTitle(), QStringLiteral("Log Viewer"));
        QVERIFY(window->viewer());
        window->showAndActivate();
        QVERIFY(window->isVisible());

        window->setGeometry(QRect(300, 310, 500, 400));
        // Read back from the window, since the platform may adjust the rectangle that was asked
        // for.
        const QRect stored = window->geometry();
        QVERIFY(window->close());
        // The QPointer turns null once the window is destroyed; until then instance() could hand
        // out the old one.
        QTRY_VERIFY(!window);

        LogViewerWindow* next = LogViewerWindow::instance();
        QCOMPARE(next->geometry(), stored);
        delete next;
    }

    // Stored where no screen is now (a monitor since unplugged): the window
    // comes back where it opens first, not out of sight.
    void geometryOffEveryScreenFallsBackToTheFirstPlace()
    {
        QPointer<LogViewerWindow> window = LogViewerWindow::instance();
        window->show();
        window->setGeometry(QRect(100000, 100000, 500, 400));
        QVERIFY(window->close());
        QTRY_VERIFY(!window);

        LogViewerWindow* next = LogViewerWindow::instance();
        QCOMPARE(next->geometry(), QRect(256, 256, 320, 200));
        delete next;
    }
};

QTEST_MAIN(LogViewerWindowTest)
#include "tst_log_viewer_window.moc"
