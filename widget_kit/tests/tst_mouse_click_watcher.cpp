/*
 * Sends hand-built mouse and hover events to watched widgets and checks which signals the watcher
 * emits and which events still get through to the widget. EventRecorder logs what gets past the
 * watcher, sendMouse() delivers one event synchronously, and values() turns the emissions of a
 * bool signal into a list of states. No widget is shown: events go straight to it, and the
 * highlight is read from an offscreen render.
 */
#include "mlabel/mouse_click_watcher.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Event filters run before event(), so an event that a filter swallows is missing from the list.
class EventRecorder : public QWidget
{
public:
    // Also holds unrelated types, such as resizes, so tests look for single types and do not
    // compare the whole list.
    QList<QEvent::Type> seen;

protected:
    bool event(QEvent* event) override
    {
        seen.append(event->type());
        return QWidget::event(event);
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, const QPointF& pos,
               Qt::MouseButton button = Qt::LeftButton)
{
    // buttons() describes the state after the event: the button is still held after a press and no
    // longer after a release. This assumes that one button is used at a time.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Signals have been emitted by the time this returns. A handler may delete the widget during
    // the call, so the widget is not touched afterwards.
    QCoreApplication::sendEvent(widget, &event);
}

// Reads the first argument of each emission in order, so {true, false} means one press followed by
// one release.
QList<bool> values(const QSignalSpy& spy)
{
    QList<bool> result;
    for (const QList<QVariant>& arguments : spy)
        result.append(arguments.at(0).toBool());
    return result;
}

} // namespace

class MouseClickWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void pressInsideReleaseOutsideIsNoClick()
    {
        EventRecorder widget;
        widget.resize(50, 20);
        auto* watcher = new MouseClickWatcher(&widget);
        QSignalSpy pressed(watcher, &MouseClickWatcher::leftButtonPressedChanged);
        QSignalSpy clicked(watcher, &MouseClickWatcher::leftButtonClicked);
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10, 10));
        QVERIFY(watcher->isLeftButtonPressed());
        // x = 80 is outside the 50 pixel wide widget. The pressed state still has to end, but no
        // click may follow.
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(80, 10));
        QCOMPARE(values(pressed), QList<bool>({true, false}));
        QCOMPARE(clicked.count(), 0);
        // The watcher consumes both button events, even when they do not add up to a click.
        QVERIFY(!widget.seen.contains(QEvent::MouseButtonPress));
        QVERIFY(!widget.seen.contains(QEvent::MouseButtonRelease));
    }

    void clickReportsTheRoundedPosition()
    {
        QWidget widget;
        widget.resize(50, 20);
        auto* watcher = new MouseClickWatcher(&widget);
        QSignalSpy clicked(watcher, &MouseClickWatcher::leftButtonClicked);
        QSignalSpy rightClicked(watcher, &MouseClickWatcher::rightButtonClicked);
        QSignalSpy rightPressed(watcher, &MouseClickWatcher::rightButtonPressedChanged);
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10.4, 9.6));
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(12.5, 9.5));
        QCOMPARE(clicked.count(), 1);
        // The release position counts, rounded to the nearest pixel: (12.5, 9.5) becomes (13, 10).
        // Truncating would give (12, 9), and the press would give (10, 10).
        QCOMPARE(clicked.at(0).at(0).toPoint(), QPoint(13, 10));
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton);
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton);
        QCOMPARE(values(rightPressed), QList<bool>({true, false}));
        QCOMPARE(rightClicked.count(), 1);
        // Still one: the right button has its own signals and leaves the left count alone.
        QCOMPARE(clicked.count(), 1);
    }

    void doubleClickIsOneClick()
    {
        EventRecorder widget;
        widget.resize(50, 20);
        auto* watcher = new MouseClickWatcher(&widget);
        QSignalSpy clicked(watcher, &MouseClickWatcher::leftButtonClicked);
        // What a widget receives for a double click.
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10, 10));
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(10, 10));
        // The second press arrives as a double click event. The watcher passes it on without
        // starting a new press, so the release after it has nothing to complete.
        sendMouse(&widget, QEvent::MouseButtonDblClick, QPointF(10, 10));
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(10, 10));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(widget.seen.contains(QEvent::MouseButtonDblClick));
    }

    void hoverNeverReachesTheWidget_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    // Holds for enabled and disabled widgets alike, unlike button events, which a disabled widget
    // receives itself.
    void hoverNeverReachesTheWidget()
    {
        QFETCH(bool, enabled);
        EventRecorder widget;
        widget.resize(50, 20);
        widget.setEnabled(enabled);
        auto* watcher = new MouseClickWatcher(&widget);
        // Qt sends hover events only to widgets with this attribute, so the watcher turns it on,
        // and takes it back when deleted.
        QVERIFY(widget.testAttribute(Qt::WA_Hover));
        QSignalSpy underMouse(watcher, &MouseClickWatcher::underMouseChanged);
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(&widget, &enter);
        // A move to x = 70 lies outside the widget and ends the hover state, although no
        // HoverLeave is sent.
        QHoverEvent move(QEvent::HoverMove, QPointF(70, 5), QPointF(70, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&widget, &move);
        QCOMPARE(values(underMouse), QList<bool>({true, false}));
        QVERIFY(!widget.seen.contains(QEvent::HoverEnter));
        QVERIFY(!widget.seen.contains(QEvent::HoverMove));
        delete watcher;
        QVERIFY(!widget.testAttribute(Qt::WA_Hover));
    }

    // The watcher ignores buttons on a disabled widget and lets them through. The recorder sees
    // the press because it logs the event before QWidget handles it.
    void disabledWidgetGetsTheButtons()
    {
        EventRecorder widget;
        widget.resize(50, 20);
        widget.setEnabled(false);
        auto* watcher = new MouseClickWatcher(&widget);
        QSignalSpy pressed(watcher, &MouseClickWatcher::leftButtonPressedChanged);
        QSignalSpy clicked(watcher, &MouseClickWatcher::leftButtonClicked);
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10, 10));
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(10, 10));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(widget.seen.contains(QEvent::MouseButtonPress));
    }

    void clickOnPress()
    {
        QWidget widget;
        widget.resize(50, 20);
        auto* watcher = new MouseClickWatcher(&widget);
        watcher->setClickOnPress(true);
        QSignalSpy clicked(watcher, &MouseClickWatcher::leftButtonClicked);
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10, 10));
        QCOMPARE(clicked.count(), 1);
        sendMouse(&widget, QEvent::MouseButtonRelease, QPointF(10, 10));
        // The release must not count as a second click.
        QCOMPARE(clicked.count(), 1);
    }

    // A click handler that removes the clicked widget at once, for example
    // a row's delete label.
    void clickReceiverMayDeleteTheWidget_data()
    {
        QTest::addColumn<bool>("clickOnPress");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left on release") << false << Qt::LeftButton;
        QTest::newRow("left on press") << true << Qt::LeftButton;
        QTest::newRow("right") << false << Qt::RightButton;
    }

    // The handler destroys the widget while the watcher is still emitting. After the signal the
    // watcher may touch neither the widget nor anything that goes away with it.
    void clickReceiverMayDeleteTheWidget()
    {
        QFETCH(bool, clickOnPress);
        QFETCH(Qt::MouseButton, button);
        QWidget parent;
        QPointer<QWidget> widget = new QWidget(&parent);
        widget->resize(50, 20);
        auto* watcher = new MouseClickWatcher(widget);
        // Turned on so that the highlight is in play too when the widget disappears.
        watcher->setHighlightEnabled(true);
        watcher->setClickOnPress(clickOnPress);
        const auto remove = [&widget] { delete widget.data(); };
        // The parent is the context object because it outlives the widget.
        connect(watcher, &MouseClickWatcher::leftButtonClicked, &parent, remove);
        connect(watcher, &MouseClickWatcher::rightButtonClicked, &parent, remove);
        sendMouse(widget, QEvent::MouseButtonPress, QPointF(10, 10), button);
        // With click on press the widget is already gone here, so there is nothing left to release
        // on.
        if (widget)
            sendMouse(widget, QEvent::MouseButtonRelease, QPointF(10, 10), button);
        QVERIFY(!widget);
    }

    void highlightDarkensOnHoverAndPress()
    {
        QWidget widget;
        widget.resize(20, 20);
        auto* watcher = new MouseClickWatcher(&widget);
        watcher->setHighlightEnabled(true);
        const auto alphaAt = [&widget] {
            QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // DrawChildren leaves out the widget's own background, so any alpha found comes from a
            // child drawn on top of it. That is why the value is 0 before hovering.
            widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image.pixelColor(10, 10).alpha();
        };
        QCOMPARE(alphaAt(), 0);
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(&widget, &enter);
        const int hovered = alphaAt();
        QVERIFY(hovered > 0);
        // The pointer is still counted as inside, so this compares hovered and pressed with
        // hovered alone.
        sendMouse(&widget, QEvent::MouseButtonPress, QPointF(10, 10));
        QVERIFY(alphaAt() > hovered);
    }
};

QTEST_MAIN(MouseClickWatcherTest)
#include "tst_mouse_click_watcher.moc"
