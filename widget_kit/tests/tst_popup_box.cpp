/*
 * Checks where a PopupBox appears, how big it gets and how it dies, using real shown windows. A
 * popup puts an OverlayWidget directly under the window, and the box's geometry is read from its
 * scroll area, in window coordinates. Options such as centring are set before the popup call. The
 * lifetime cases send the DeferredDelete events by hand before looking at guarded pointers, since
 * no event loop is running to deliver them. The last cases cover the palette that boxes and
 * sections pick up from their surroundings.
 */
#include "generous_wait.h"
#include "mscroll/m_scroll_area.h"
#include "overlay/overlay_widget.h"
#include "popup_box/popup_box.h"
#include "popup_box/popup_box_section.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Gives the popup a known size hint so that the expected rectangles can be worked out by hand. The
// small minimum leaves the popup free to make the area smaller than the hint.
class FixedBox : public PopupBox
{
public:
    explicit FixedBox(QSize size, QWidget* parent = nullptr)
        : PopupBox(parent)
        , m_size(size)
    {}
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return QSize(50, 50); }

private:
    QSize m_size;
};

// The 800 x 600 size is built into the expected numbers: a centred 200 x 100 box lands at ((800 -
// 200) / 2, (600 - 100) / 2) = (300, 250).
struct PopupWindow
{
    PopupWindow()
    {
        widget.resize(800, 600);
        widget.show();
        widget.activateWindow();
    }
    QWidget widget;
};

// Null means that nothing is popped up in this window. The search stops at direct children, so an
// overlay nested deeper does not count.
OverlayWidget* popupOverlayOf(QWidget* window)
{
    return window->findChild<OverlayWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class PopupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void popsUpInItsOwnWindow()
    {
        PopupWindow owner;
        // Shown second to take the activation, so the box's own window and the active one differ.
        // Without the wait below, the box could land in the right window merely because that one
        // was still active.
        PopupWindow active;
        QVERIFY(QTest::qWaitForWindowActive(&active.widget, generousWaitMs));
        auto* anchor = new QWidget(&owner.widget);
        auto* box = new FixedBox(QSize(200, 100), anchor);
        box->setCentered(true);
        box->popup();
        QVERIFY(popupOverlayOf(&owner.widget));
        QVERIFY(!popupOverlayOf(&active.widget));
        QCOMPARE(box->window(), &owner.widget);
        QCOMPARE(box->scrollArea()->geometry(), QRect(300, 250, 200, 100));
        QVERIFY(qobject_cast<MScrollArea*>(box->scrollArea()));
    }

    void withoutParentPopsUpInTheActiveWindow()
    {
        PopupWindow active;
        QVERIFY(QTest::qWaitForWindowActive(&active.widget, generousWaitMs));
        auto* box = new FixedBox(QSize(200, 100));
        box->setCentered(true);
        box->popup();
        QVERIFY(popupOverlayOf(&active.widget));
    }

    void withoutAnyWindowIsDeleted()
    {
        // The case depends on this: with neither a parent nor an active window, the box has
        // nowhere to go.
        QVERIFY(!QApplication::activeWindow());
        QPointer<PopupBox> box = new FixedBox(QSize(200, 100));
        // Has to be registered before the popup. QTest also fails the case if the announced
        // message never comes, so this checks the report as well as silencing it.
        QTest::ignoreMessage(QtCriticalMsg, "No activeWindow found");
        box->popup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
    }

    void cursorNearTheRightEdge()
    {
        PopupWindow window;
        // From x = 790 a box 200 wide would run to 990. It is pushed back to 800 - 20 - 200 = 580,
        // while its top stays at the cursor's y of 100.
        QCursor::setPos(window.widget.mapToGlobal(QPoint(790, 100)));
        auto* box = new FixedBox(QSize(200, 100), &window.widget);
        box->popup();
        // Moved left to end 20 px from the edge.
        QCOMPARE(box->scrollArea()->geometry(), QRect(580, 100, 200, 100));
    }

    void tallBoxScrolls()
    {
        PopupWindow window;
        auto* box = new FixedBox(QSize(200, 1000), &window.widget);
        // Keeps the box itself at 1000 px inside the shorter area, which is what gives the scroll
        // bar a range. The area gets the window's height less 40, so 600 - 40 = 560.
        box->setMinimumHeight(1000);
        box->setCentered(true);
        box->popup();
        auto* area = static_cast<MScrollArea*>(box->scrollArea());
        QCOMPARE(area->height(), 560);
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
    }

    void adjustsToItsContents()
    {
        PopupWindow window;
        auto* box = new PopupBox(&window.widget);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(new QLabel(QStringLiteral("First row")));
        box->setAdjustToContents(true);
        box->setCentered(true);
        box->popup();
        QWidget* area = box->scrollArea();
        QTRY_VERIFY(area->height() > 0);
        // Taken only once the area has a height, so the later comparison measures the growth from
        // the second row and not the first layout.
        const int before = area->height();
        layout->addWidget(new QLabel(QStringLiteral("Second row")));
        QTRY_VERIFY(area->height() > before);
    }

    void clickBesideCloses()
    {
        PopupWindow window;
        QPointer<PopupBox> box = new FixedBox(QSize(200, 100), &window.widget);
        box->setCentered(true);
        box->popup();
        OverlayWidget* overlay = popupOverlayOf(&window.widget);
        // The centred box covers x 300 to 499 and y 250 to 349, so this click falls on it and must
        // leave it open. The events are flushed before the check, or a wrongly scheduled deletion
        // would go unnoticed.
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box);
        // Well outside the box, so this one closes it. Box and overlay are both gone after the
        // flush.
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QVERIFY(!popupOverlayOf(&window.widget));
    }

    void deletingTheBoxClosesTheOverlay()
    {
        PopupWindow window;
        auto* box = new FixedBox(QSize(200, 100), &window.widget);
        box->popup();
        QPointer<OverlayWidget> overlay = popupOverlayOf(&window.widget);
        // The box dies at once, but the overlay may go by a deferred delete, hence the flush
        // before its guard is checked.
        delete box;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(overlay.isNull());
    }

    void parentlessBoxTakesTheWindowsPalette()
    {
        // Declared before the window so that it is destroyed after it, and the window never
        // outlives the palette attached to it.
        MPalette dark;
        dark.setDarkPalette(QColor(0x406080));
        PopupWindow window;
        MPalettePointer::attach(&dark, &window.widget);
        auto* box = new FixedBox(QSize(200, 100));
        // Made before the popup, while the box still has no window, so the window's palette has to
        // reach an existing child too.
        auto* section = new PopupBoxSection(box);
        box->setCentered(true);
        box->popupInWindow(&window.widget);
        QCOMPARE(MPalette::forObject(box), &dark);
        QCOMPARE(MPalette::forObject(section), &dark);
        QCOMPARE(box->palette(), dark.palette());
    }

    void sectionFill_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The centre pixel shows the fill, which is level 3 of a dark palette but level 0 of a light
    // one. The transparent corner shows that the section is rounded.
    void sectionFill()
    {
        QFETCH(bool, dark);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        QWidget owner;
        MPalettePointer::attach(&palette, &owner);
        auto* section = new PopupBoxSection(&owner);
        section->resize(80, 40);
        QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the window background out of the image,
        // so the corner can stay transparent.
        section->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(40, 20).rgb(), (dark ? palette.bg(3) : palette.bg(0)).rgb());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(PopupBoxTest)
#include "tst_popup_box.moc"
