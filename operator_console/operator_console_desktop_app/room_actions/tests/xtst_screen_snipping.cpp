/*
 * Runs real snips on an X11 desktop: a helper hides a main window, overlays come up, and simulated
 * mouse and key input drives the first overlay. The gesture tests share snip(), which shows the
 * windows, plays one gesture, waits for the window to return and hands back the relayed images
 * with a failure text. It reports by text because the QVERIFY macros leave a function with a plain
 * return, which one that returns a value cannot do. The tests rely on initTestCase() for the
 * session type and the zero delays, and the last test repeats two others in a child process at
 * scale factor 2.
 */
#include "generous_wait.h"
#include "screen_snipping/screen_snipping_helper.h"
#include "screen_snipping/screen_snipping_tool.h"
#include "screen_snipping/screen_snipping_widget.h"

#include "child_test_run.h"
#include "room_actions.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Four coloured quarters, easy to find again in a snip.
class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        // Without a frame the pattern alone fills global (100, 100) to (299, 299), which the pixel
        // checks on the snip count on.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(100, 100, 200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, 100, 100, Qt::red);
        painter.fillRect(100, 0, 100, 100, Qt::green);
        painter.fillRect(0, 100, 100, 100, Qt::blue);
        painter.fillRect(100, 100, 100, 100, Qt::yellow);
    }
};

// The input snip() can play on the overlay. Only LeftDrag is expected to give an image.
enum class Gesture
{
    LeftDrag,
    Click,
    Escape,
    RightDragThenEscape,
};

// What one snip gave; `failure` says what went wrong on the way.
struct SnipResult
{
    // A list and not a single image, so that a signal sent twice shows up as a wrong count.
    QList<QImage> images;
    QString failure;
};

// Snips with the gesture over the pattern; the images the helper relayed.
SnipResult snip(Gesture gesture, QImage* midDrag = nullptr)
{
    // Declared first and so destroyed last: the lambda connected below writes into it for as long
    // as the helper lives.
    SnipResult result;
    PatternWindow pattern;
    pattern.show();
    if (!QTest::qWaitForWindowExposed(&pattern, generousWaitMs))
        return {{}, QStringLiteral("the pattern window is not shown")};
    QWidget mainWindow;
    // Starts at x = 400, clear of the pattern that ends at x = 299, so neither window covers the
    // other.
    mainWindow.setGeometry(400, 100, 200, 100);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow, generousWaitMs))
        return {{}, QStringLiteral("the window is not shown")};

    // Owned here, so that a snip that never starts leaks nothing.
    QObject owner;
    // The owner is declared after the window, so on an early return it goes first, while the
    // window still exists.
    auto* helper = new ScreenSnippingHelper(&mainWindow, &owner);
    QObject::connect(helper, &ScreenSnippingHelper::screenshotReady,
                     [&result](const QImage& image) { result.images.append(image); });
    // Turns null when the helper is destroyed. Nothing here deletes it before the last wait, so
    // that wait also checks that the helper ends itself.
    QPointer<ScreenSnippingHelper> guard = helper;
    if (!QTest::qWaitFor([] { return ScreenSnippingTool::running() != nullptr; }, generousWaitMs))
        return {{}, QStringLiteral("no snip starts")};
    // The window has to be hidden by the time the tool runs, or it could appear in the snip.
    if (mainWindow.isVisible())
        return {{}, QStringLiteral("the window stays on the screen")};
    // Mouse points below are given in screen coordinates and mapped, so they do not depend on
    // where this overlay has its origin.
    ScreenSnippingWidget* overlay = ScreenSnippingTool::running()->widgets().first();
    if (!QTest::qWaitForWindowExposed(overlay, generousWaitMs))
        return {{}, QStringLiteral("the overlay is not shown")};

    switch (gesture) {
    case Gesture::LeftDrag:
        QTest::mousePress(overlay, Qt::LeftButton, {}, overlay->mapFromGlobal(QPoint(110, 110)));
        QTest::mouseMove(overlay, overlay->mapFromGlobal(QPoint(200, 200)));
        QTest::mouseMove(overlay, overlay->mapFromGlobal(QPoint(290, 290)));
        // The picture has to be taken before the release, which ends the selection. Its rectangle
        // is in the overlay's own coordinates, unlike the mouse points.
        if (midDrag) {
            *midDrag = overlay->grab(QRect(60, 60, 300, 300)).toImage();
        }
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, overlay->mapFromGlobal(QPoint(290, 290)));
        break;
    case Gesture::Click:
        QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->mapFromGlobal(QPoint(150, 150)));
        break;
    case Gesture::Escape:
        QTest::keyClick(overlay, Qt::Key_Escape);
        break;
    case Gesture::RightDragThenEscape:
        QTest::mousePress(overlay, Qt::RightButton, {}, overlay->mapFromGlobal(QPoint(110, 110)));
        QTest::mouseMove(overlay, overlay->mapFromGlobal(QPoint(290, 290)));
        QTest::mouseRelease(overlay, Qt::RightButton, {}, overlay->mapFromGlobal(QPoint(290, 290)));
        // Lets queued reactions to the release run first, otherwise an ending still in the event
        // queue would go unnoticed by the check.
        QCoreApplication::processEvents();
        // A right button neither selects nor ends the snip.
        if (!ScreenSnippingTool::running())
            result.failure = QStringLiteral("the right button ended the snip");
        // The snip is still open here, and the wait below can only succeed once it has ended.
        QTest::keyClick(overlay, Qt::Key_Escape);
        break;
    }
    // Waits for both signs together, so the order in which the helper goes and the window returns
    // does not matter.
    if (!QTest::qWaitFor([&] { return guard.isNull() && mainWindow.isVisible(); }, generousWaitMs))
        result.failure = QStringLiteral("the window does not come back");
    return result;
}

} // namespace

// Qt Test runs these slots in the order of declaration, with initTestCase() first, and takes a
// slot ending in _data as the table of its namesake.
class ScreenSnippingXTest : public QObject
{
    Q_OBJECT

private slots:
    // The environment and the static delays hold for the whole process. If the last check fails,
    // Qt Test runs none of the other test functions.
    void initTestCase()
    {
        qputenv("XDG_SESSION_TYPE", "x11");
        ScreenSnippingHelper::hideDelayMillis = 0;
        ScreenSnippingHelper::restoreDelayMillis = 0;
        QVERIFY(ScreenSnippingTool::isAvailable());
    }

    void waylandSessionsCannotSnip()
    {
        // The capital letter matters: the session type has to be recognised in this spelling too.
        qputenv("XDG_SESSION_TYPE", "Wayland");
        QVERIFY(!ScreenSnippingTool::isAvailable());
        QVERIFY(!ScreenSnippingTool::start());
        qputenv("XDG_SESSION_TYPE", "x11");
        // WAYLAND_DISPLAY alone must rule out a snip, even when the session type says x11.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QVERIFY(!ScreenSnippingTool::isAvailable());
        // Later tests in this process snip for real, so the variable has to go again.
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(ScreenSnippingTool::isAvailable());
    }

    void clipboardImageEnablesTheAction()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        fixture.createRoom(100);
        RoomActions* actions = RoomActions::create(100, fixture.context(), fixture.context());
        QAction* action = actions->sendImageFromClipboardAction();
        // The desktop's clipboard may already hold an image, so the test starts from an empty one.
        // Clipboard changes can arrive through the event loop, hence the retrying checks.
        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY(!action->isEnabled());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
        QTRY_VERIFY(action->isEnabled());
        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY(!action->isEnabled());
        // X11 lets the operator snip in a room they talk in.
        QVERIFY(actions->snippingToolAction()->isEnabled());
    }

    void dragGivesOneMatchingImage()
    {
        QImage midDrag;
        const SnipResult result = snip(Gesture::LeftDrag, &midDrag);
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
        const QList<QImage>& images = result.images;
        QCOMPARE(images.size(), 1);
        const QImage& image = images.first();
        // From (110, 110) to (290, 290), both ends included.
        QCOMPARE(image.size(), QSize(181, 181));
        // Pixel (x, y) of the snip is global (110 + x, 110 + y). So (170, 10) is global (280,
        // 120), or (180, 20) inside the pattern, which lies in the green quarter.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(170, 10), QColor(Qt::green));
        QCOMPARE(image.pixelColor(10, 170), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(170, 170), QColor(Qt::yellow));
        QVERIFY(!midDrag.isNull());
        // Separate names keep the child run at ratio 2 from writing over the parent's picture.
        const QString name = isChildTestRun()
                                 ? QStringLiteral("screen_snipping_mid_drag_ratio2.png")
                                 : QStringLiteral("screen_snipping_mid_drag.png");
        QVERIFY(midDrag.save(name));
    }

    void otherGesturesGiveNoImage_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::newRow("click") << int(Gesture::Click);
        QTest::newRow("escape") << int(Gesture::Escape);
        QTest::newRow("right-button drag") << int(Gesture::RightDragThenEscape);
    }

    // The table carries the gesture as an int, cast back here. That the window returned is already
    // part of the failure text.
    void otherGesturesGiveNoImage()
    {
        QFETCH(int, gesture);
        const SnipResult result = snip(Gesture(gesture));
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
        QVERIFY(result.images.isEmpty());
        QVERIFY(!ScreenSnippingTool::running());
    }

    void ownerGoneMidSnipBringsTheWindowBack()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(400, 100, 200, 100);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow, generousWaitMs));
        auto* owner = new QObject;
        // No pointer is kept: the helper belongs to the owner and goes with it.
        new ScreenSnippingHelper(&mainWindow, owner);
        QTRY_VERIFY(ScreenSnippingTool::running());
        QVERIFY(!mainWindow.isVisible());
        // The room's actions go while the operator still selects.
        delete owner;
        QTRY_VERIFY(mainWindow.isVisible());
        // The tool outlives the helper, so its overlay is still open and needs Escape, or the snip
        // would run on into the next test.
        ScreenSnippingWidget* overlay = ScreenSnippingTool::running()->widgets().first();
        QTest::keyClick(overlay, Qt::Key_Escape);
        QTRY_VERIFY(!ScreenSnippingTool::running());
    }

    // Qt reads QT_SCALE_FACTOR when the application starts, so another factor needs a new process.
    // The expected sizes stay the same there, 181 × 181 for the drag.
    void sameAtScaleFactorTwo()
    {
        // Keeps a child from starting children of its own.
        if (isChildTestRun())
            QSKIP("runs in the parent only");
        for (const char* function : {"dragGivesOneMatchingImage", "otherGesturesGiveNoImage"}) {
            const ChildTestRun run = runTestFunctionInChild(
                QString::fromLatin1(function), {{QStringLiteral("QT_SCALE_FACTOR"), "2"}});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        }
    }
};

QTEST_MAIN(ScreenSnippingXTest)
#include "xtst_screen_snipping.moc"
