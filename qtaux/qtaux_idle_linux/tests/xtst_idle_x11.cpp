/*
 * Checks against a running X server that idle time grows without input and drops after a synthetic
 * pointer motion. The events go out on a second connection, while the idle time is read through
 * the shared instance.
 */
#include "impl/x11_screen_saver_info.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

class IdleX11Test : public QObject
{
    Q_OBJECT

private slots:
    void syntheticInputResetsTheIdleTime()
    {
        auto* info = qtaux_idle_linux_impl::X11ScreenSaverInfo::instance();
        QVERIFY2(info, "no X display with the screen saver extension");
        QVERIFY(!info->isScreenSaverOn());

        Display* display = XOpenDisplay(nullptr);
        QVERIFY(display);
        XTestFakeMotionEvent(display, -1, 10, 10, CurrentTime);
        // Xlib buffers requests; this waits until the server has handled the motion, so the wait
        // below starts from a fresh count.
        XSync(display, False);
        // literal wait: the X server counts idle time on its own clock
        QTest::qWait(300);
        const std::optional<qint64> before = info->idleMilliseconds();
        QVERIFY(before);
        QVERIFY2(*before >= 250, qPrintable(QString::number(*before)));

        XTestFakeMotionEvent(display, -1, 200, 150, CurrentTime);
        XSync(display, False);
        const std::optional<qint64> after = info->idleMilliseconds();
        QVERIFY(after);
        // The bounds cannot overlap: passing needs a drop of more than 100 ms, from at least 250
        // to under 150.
        QVERIFY2(*after < 150, qPrintable(QString::number(*after)));
        XCloseDisplay(display);
    }
};

QTEST_GUILESS_MAIN(IdleX11Test)
#include "xtst_idle_x11.moc"
