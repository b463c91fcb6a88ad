/*
 * Checks how an overlay covers its parent, places one hosted widget, keeps keys to itself and
 * closes. The cases build a small window, put an OverlayWidget in it and compare exact geometries
 * or watch guarded pointers. Sizes come from a stub with settable hints, and helpers send
 * hand-made key and mouse events straight to a chosen widget. A closing case acts first, then
 * flushes pending deletions and looks at the pointer. The window sits on the stack and owns the
 * overlay, which in turn owns the hosted widget.
 */
#include "generous_wait.h"
#include "overlay/overlay_widget.h"
#include "overlay/overlay_widget_close_button.h"
#include "overlay/overlay_widget_floating_button_style.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Assigning a field notifies no layout, so a change made after hosting counts only when the
// overlay next asks for the hints.
class Hinted : public QWidget
{
public:
    QSize hint{300, 200};
    QSize minimumHint{100, 100};
    bool heightFollowsWidth = false;

    QSize sizeHint() const override { return hint; }
    QSize minimumSizeHint() const override { return minimumHint; }
    bool hasHeightForWidth() const override { return heightFollowsWidth; }
    // Integer division: a width of 760 gives 65. The width must not be 0.
    int heightForWidth(int width) const override { return 50000 / width; }
};

// Used as the overlay's parent, where an unaccepted key press would arrive by Qt's propagation
// from child to parent.
class KeyRecorder : public QWidget
{
public:
    int keyPresses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keyPresses;
        QWidget::keyPressEvent(event);
    }
};

// Rows are filled by position, so the field order matters. A null position asks for centring.
struct GeometryRow
{
    QSize hint;
    QSize minimumHint;
    bool heightForWidth;
    QPoint position;
    QRect geometry;
};

void sendKey(QWidget* widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends to the given widget even if a child lies at that point, so Qt's own hit testing plays no
// part. The widget must survive the press, because the release goes to the same pointer.
void click(QWidget* widget, const QPoint& pos)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The second button argument is the state after the event: left is held after a press,
        // nothing after a release.
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// A deleteLater() takes effect only when its event is delivered, and these cases don't return to
// an event loop in between. Flushing such events for all objects makes the result readable at
// once; an object deleted directly also reads as gone.
bool deletedSoon(const QPointer<QObject>& object)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return object.isNull();
}

} // namespace

// Lets addColumn and QFETCH carry the struct. It specialises a Qt template, so it has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(GeometryRow)

class OverlayWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void hostedGeometry_data()
    {
        QTest::addColumn<GeometryRow>("row");
        const QSize minimum(100, 100);
        // Centred in 800x600: x is (800 - 300) / 2 = 250 and y is (600 - 200) / 2 = 200.
        QTest::newRow("centred") << GeometryRow{
            {300, 200}, minimum, false, {}, {250, 200, 300, 200}};
        // The position is pulled inside a 20 pixel margin: x is at most 800 - 20 - 300 = 480, and
        // y rises from 10 to 20.
        QTest::newRow("at a position near the right edge")
            << GeometryRow{{300, 200}, minimum, false, {700, 10}, {480, 20, 300, 200}};
        // Both sides shrink to what the margins leave, 800 - 40 = 760 and 600 - 40 = 560.
        QTest::newRow("larger than the overlay")
            << GeometryRow{{1000, 900}, minimum, false, {}, {20, 20, 760, 560}};
        // The height must be asked for after the width is cut to 760: 50000 / 760 = 65, then y is
        // (600 - 65) / 2 = 267. Using the hinted width of 1000 would give 50.
        QTest::newRow("height for the shrunken width")
            << GeometryRow{{1000, 100}, minimum, true, {}, {20, 267, 760, 65}};
    }

    void hostedGeometry()
    {
        QFETCH(GeometryRow, row);
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 800, 600));
        auto* hosted = new Hinted;
        hosted->hint = row.hint;
        hosted->minimumHint = row.minimumHint;
        hosted->heightFollowsWidth = row.heightForWidth;
        overlay->setHostedWidget(hosted, row.position);
        QCOMPARE(hosted->parentWidget(), overlay);
        QCOMPARE(hosted->geometry(), row.geometry);
        // Being shrunk to the margins doesn't count as maximized; the minimum width of 100 still
        // fits in 760.
        QVERIFY(!overlay->isHostedWidgetCurrentlyMaximized());
    }

    void tooNarrowFillsTheOverlay()
    {
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        QSignalSpy maximized(overlay, &OverlayWidget::hostedWidgetCurrentlyMaximizedChanged);
        auto* hosted = new Hinted;
        // 790 exceeds the 760 left between the margins, so the widget takes the whole overlay,
        // margins included.
        hosted->minimumHint = QSize(790, 100);
        overlay->setHostedWidget(hosted);
        // Qt holds back resize events for hidden widgets, so the window has to be shown before
        // later resizes reach the overlay.
        window.show();
        QCOMPARE(hosted->geometry(), QRect(0, 0, 800, 600));
        window.resize(800, 500);
        QCOMPARE(hosted->geometry(), QRect(0, 0, 800, 500));
        // The signal reports changes of state only: the second layout, at height 500, is still
        // maximized and adds nothing.
        QCOMPARE(maximized.count(), 1);
        QCOMPARE(maximized.at(0).at(0).toBool(), true);

        // 900 - 40 = 860 now holds the minimum of 790, so the widget floats again at its hinted
        // size, centred at (300, 200).
        window.resize(900, 600);
        QCOMPARE(maximized.count(), 2);
        QCOMPARE(maximized.at(1).at(0).toBool(), false);
        QCOMPARE(hosted->geometry(), QRect(300, 200, 300, 200));

        overlay->setAlwaysMaximized(true);
        QCOMPARE(hosted->geometry(), QRect(0, 0, 900, 600));
        QCOMPARE(maximized.count(), 3);
    }

    // A resize must lay out immediately, so nothing lags behind the window, and start a 10 ms
    // timer for a second pass that picks up hints which changed meanwhile.
    void resizeLaysOutAtOnceAndAgainLater()
    {
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        auto* hosted = new Hinted;
        overlay->setHostedWidget(hosted);
        OverlayWidgetCloseButton* button = new OverlayWidgetCloseButton(overlay);
        // The 40 pixel button keeps 20 pixels from the top right corner: 800 - 20 - 40 = 740.
        QCOMPARE(button->geometry(), QRect(740, 20, 40, 40));
        window.show();

        window.resize(600, 400);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 600, 400));
        QCOMPARE(hosted->geometry(), QRect(150, 100, 300, 200));
        QCOMPARE(button->geometry(), QRect(540, 20, 40, 40));

        auto* timer = overlay->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10);
        hosted->hint = QSize(200, 100);
        // Emitting the timeout by hand runs the second pass without waiting. It has to read the
        // new hint of 200x100, which gives x = (600 - 200) / 2 = 200 and y = (400 - 100) / 2 =
        // 150.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(hosted->geometry(), QRect(200, 150, 200, 100));
    }

    void mainWindowCoversItsCentralWidget()
    {
        QMainWindow window;
        window.resize(800, 600);
        auto* central = new QWidget;
        window.setCentralWidget(central);
        // The 30 pixel bar pushes the central widget down, so covering the whole window and
        // covering the central widget give different results.
        window.setMenuWidget(new QWidget);
        window.menuWidget()->setFixedHeight(30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, generousWaitMs));
        auto* overlay = new OverlayWidget(&window);
        QCOMPARE(overlay->geometry(), central->geometry());
        QVERIFY(central->geometry().top() >= 30);

        // With no central widget the overlay falls back to the full window.
        QMainWindow bare;
        bare.resize(400, 300);
        auto* whole = new OverlayWidget(&bare);
        QCOMPARE(whole->geometry(), QRect(0, 0, 400, 300));
    }

    void escapeReleaseCloses_data()
    {
        QTest::addColumn<bool>("closeOnEscape");
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << true << int(Qt::Key_Escape);
        QTest::newRow("back") << true << int(Qt::Key_Back);
        QTest::newRow("escape, closing off") << false << int(Qt::Key_Escape);
    }

    void escapeReleaseCloses()
    {
        QFETCH(bool, closeOnEscape);
        QFETCH(int, key);
        QWidget window;
        window.resize(800, 600);
        QPointer<QObject> overlay = new OverlayWidget(&window);
        auto* hosted = new Hinted;
        QPointer<QObject> hostedPointer = hosted;
        static_cast<OverlayWidget*>(overlay.data())->setHostedWidget(hosted);
        static_cast<OverlayWidget*>(overlay.data())->setCloseOnEscape(closeOnEscape);

        // Only a real release closes. The press, the auto-repeat release and the auto-repeat press
        // that a held key produces must leave the overlay alive.
        sendKey(hosted, QEvent::KeyPress, key);
        sendKey(hosted, QEvent::KeyRelease, key, true);
        sendKey(hosted, QEvent::KeyPress, key, true);
        QVERIFY(!deletedSoon(overlay));
        sendKey(hosted, QEvent::KeyRelease, key);
        QCOMPARE(deletedSoon(overlay), closeOnEscape);
        QCOMPARE(hostedPointer.isNull(), closeOnEscape);
    }

    // The keys go to the hosted widget, which ignores them, so a count of 0 means the overlay
    // stopped them before its parent.
    void everyKeyPressIsConsumed()
    {
        KeyRecorder window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        auto* hosted = new Hinted;
        overlay->setHostedWidget(hosted);
        sendKey(hosted, QEvent::KeyPress, Qt::Key_A);
        sendKey(hosted, QEvent::KeyPress, Qt::Key_Return);
        QCOMPARE(window.keyPresses, 0);
    }

    void outsideClick_data()
    {
        QTest::addColumn<bool>("closeOnOutsideClick");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("closes");
        QTest::newRow("beside, set") << true << QPoint(10, 10) << true;
        QTest::newRow("beside, not set") << false << QPoint(10, 10) << false;
        // The hosted widget covers (250, 200) to (549, 399). The click is still sent to the
        // overlay itself, which must therefore compare the position with that area.
        QTest::newRow("inside the hosted widget") << true << QPoint(400, 300) << false;
    }

    void outsideClick()
    {
        QFETCH(bool, closeOnOutsideClick);
        QFETCH(QPoint, pos);
        QFETCH(bool, closes);
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        QPointer<QObject> pointer = overlay;
        overlay->setHostedWidget(new Hinted);
        overlay->setCloseOnOutsideClick(closeOnOutsideClick);
        click(overlay, pos);
        QCOMPARE(deletedSoon(pointer), closes);
    }

    void clickWithoutHostedWidgetCloses()
    {
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        QPointer<QObject> pointer = overlay;
        overlay->setHostedWidget(nullptr);
        overlay->setCloseOnOutsideClick(true);
        // The same point lies inside the hosted widget in outsideClick; with nothing hosted it
        // counts as outside.
        click(overlay, QPoint(400, 300));
        QVERIFY(deletedSoon(pointer));
    }

    void destroyedHostedWidgetClosesTheOverlay()
    {
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        QPointer<QObject> pointer = overlay;
        auto* first = new Hinted;
        overlay->setHostedWidget(first);
        // Replacing does not close.
        QPointer<QObject> firstPointer = first;
        auto* second = new Hinted;
        overlay->setHostedWidget(second);
        // The replaced widget is already gone before any deferred deletion is flushed. Its
        // destruction must not be mistaken for the hosted widget dying, which closes the overlay.
        QVERIFY(firstPointer.isNull());
        QVERIFY(!deletedSoon(pointer));
        delete second;
        QVERIFY(deletedSoon(pointer));
    }

    void tabCyclesInsideTheHostedWidget()
    {
        QWidget window;
        // Shares the window with the overlay, so an ordinary focus chain could lead from the last
        // edit to this one.
        auto* below = new QLineEdit(&window);
        below->setObjectName("below");
        window.resize(800, 600);
        auto* overlay = new OverlayWidget(&window);
        auto* hosted = new Hinted;
        auto* layout = new QVBoxLayout(hosted);
        QList<QLineEdit*> edits;
        for (int i = 0; i < 3; ++i) {
            edits.append(new QLineEdit);
            layout->addWidget(edits.last());
        }
        overlay->setHostedWidget(hosted);
        window.show();
        window.activateWindow();
        // Qt reports no focus widget until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window, generousWaitMs));
        edits.last()->setFocus();
        QTest::keyClick(edits.last(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edits.first());
        QTest::keyClick(edits.first(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), edits.last());
        edits.at(0)->setFocus();
        QTest::keyClick(edits.at(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edits.at(1));
    }

    void showWidgetAddsACloseButton()
    {
        QWidget window;
        window.resize(400, 300);
        auto* hosted = new Hinted;
        OverlayWidgetCloseButton* button = OverlayWidget::showWidget(hosted, &window);
        auto* overlay = qobject_cast<OverlayWidget*>(button->parentWidget());
        QVERIFY(overlay);
        QCOMPARE(overlay->hostedWidget(), hosted);
        // isHidden() is used because the window isn't shown, which would make isVisible() false in
        // any case.
        QVERIFY(!button->isHidden());
        overlay->setCloseButtonVisible(false);
        QVERIFY(button->isHidden());
        overlay->setCloseButtonVisible(true);
        QPointer<QObject> pointer = overlay;
        button->click();
        QVERIFY(deletedSoon(pointer));
    }

    void floatingButtonColours_data()
    {
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("backgroundAlpha");
        QTest::addColumn<int>("glyphAlpha");
        // Hovering and pressing each add 32 to both alphas: 96, 128, 160 for the background and
        // 191, 223, 255 for the glyph.
        QTest::newRow("idle") << false << false << 96 << 191;
        QTest::newRow("hovered") << true << false << 128 << 223;
        QTest::newRow("pressed") << false << true << 128 << 223;
        QTest::newRow("hovered and pressed") << true << true << 160 << 255;
    }

    void floatingButtonColours()
    {
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(int, backgroundAlpha);
        QFETCH(int, glyphAlpha);
        QWidget overlay;
        auto* button = new OverlayWidgetCloseButton(&overlay);
        // Sets the hover state directly, without moving a pointer.
        button->setAttribute(Qt::WA_UnderMouse, hovered);
        button->setDown(pressed);
        const OverlayWidgetFloatingButtonStyle* style =
            OverlayWidgetFloatingButtonStyle::defaultStyle();
        QCOMPARE(style->backgroundColor(button), QColor(0x80, 0x80, 0x80, backgroundAlpha));
        QCOMPARE(style->textColor(button), QColor(255, 255, 255, glyphAlpha));
        QCOMPARE(button->sizeHint(), QSize(40, 40));

        // A circle: the corners stay clear.
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the corner check needs this fill.
        image.fill(Qt::transparent);
        // Leaving out DrawWindowBackground keeps the widget's own background from filling the
        // corners.
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // This point is 18 pixels from the centre (20, 20), inside the radius of 20 and away from
        // the glyph.
        QCOMPARE(image.pixelColor(2, 20).rgba(), QColor(0x80, 0x80, 0x80, backgroundAlpha).rgba());
    }
};

QTEST_MAIN(OverlayWidgetTest)
#include "tst_overlay_widget.moc"
