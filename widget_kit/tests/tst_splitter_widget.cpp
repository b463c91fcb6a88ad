/*
 * Checks how SplitterWidget shares its room between two panes, and what becomes of them and of the
 * boundary between them. The seam is one position along the splitter: the first pane ends there,
 * the second begins there, and a 16 px boundary widget lies centred over it. Positions are clamped
 * on the way in, so the tests read back the resulting seam and not the value they set. The later
 * cases cover dragging, losing and replacing a pane, showing, and ownership.
 */
#include "generous_wait.h"
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A splitter of a given size with both panes in place. The splitter owns the panes once they are
// set, so they are held by QPointer, which turns null when a test or the splitter deletes them.
struct Panes
{
    SplitterWidget splitter;
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;

    explicit Panes(const QSize& size)
    {
        splitter.resize(size);
        splitter.setFirstWidget(first);
        splitter.setSecondWidget(second);
    }
};

// Counts the layout passes that ask for its size.
class CountingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override
    {
        ++asked;
        return QSize(50, 20);
    }
    // Mutable because sizeHint() is const yet has to count its calls.
    mutable int asked = 0;
};

} // namespace

class SplitterWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void unsetPositionPutsTheSeamInTheMiddle()
    {
        Panes panes(QSize(800, 300));
        QCOMPARE(panes.splitter.boundaryPosition(), 400);
        QCOMPARE(panes.first->geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(panes.second->geometry(), QRect(400, 0, 400, 300));
        SplitterBoundaryBaseWidget* boundary = panes.splitter.boundaryWidget();
        QVERIFY(boundary);
        // The boundary reaches 8 px to either side of the seam at 400, so it covers 392 to 407.
        // QRect::right() is the last pixel inside, not the one after.
        QCOMPARE(boundary->geometry().left(), 392);
        QCOMPARE(boundary->geometry().right(), 407);
    }

    // Each pane keeps at least 32 px, so at a width of 800 the seam stays within 32 to 768. At a
    // width of 50 the upper limit would be 50 - 32 = 18, below the lower one, and the first pane's
    // minimum prevails. The largest int must clamp like any other large position, so nothing may
    // be added to it before the clamp.
    void positionIsClampedByBothMinimums_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("seam");
        QTest::newRow("too near the end") << 800 << 780 << 768;
        QTest::newRow("too near the start") << 800 << 10 << 32;
        QTest::newRow("free") << 800 << 300 << 300;
        QTest::newRow("too narrow for both, first wins") << 50 << 25 << 32;
        QTest::newRow("far beyond the int range") << 800 << 2147483647 << 768;
    }

    void positionIsClampedByBothMinimums()
    {
        QFETCH(int, width);
        QFETCH(int, position);
        QFETCH(int, seam);
        Panes panes(QSize(width, 100));
        panes.splitter.setBoundaryPosition(position);
        QCOMPARE(panes.splitter.boundaryPosition(), seam);
        QCOMPARE(panes.first->width(), seam);
    }

    void positionFromTheEndKeepsTheSecondPaneWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("seam");
        QTest::newRow("800") << 800 << 550;
        QTest::newRow("1200") << 1200 << 950;
    }

    // The position 250 counts from the far end here, while boundaryPosition() still reports the
    // seam from the start: 800 - 250 = 550, and 1200 - 250 = 950 after the resize.
    void positionFromTheEndKeepsTheSecondPaneWidth()
    {
        QFETCH(int, width);
        QFETCH(int, seam);
        Panes panes(QSize(800, 100));
        panes.splitter.setPositionFromStart(false);
        panes.splitter.setBoundaryPosition(250);
        panes.splitter.resize(width, 100);
        QCOMPARE(panes.splitter.boundaryPosition(), seam);
        QCOMPARE(panes.second->width(), 250);
    }

    void verticalSplitterStacksThePanes()
    {
        Panes panes(QSize(200, 600));
        panes.splitter.setOrientation(Qt::Vertical);
        panes.splitter.setBoundaryPosition(100);
        QCOMPARE(panes.first->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(panes.second->geometry(), QRect(0, 100, 200, 500));
        // The same 16 px boundary, now across: 100 - 8 = 92 from the top and as wide as the
        // splitter.
        QCOMPARE(panes.splitter.boundaryWidget()->geometry(), QRect(0, 92, 200, 16));
    }

    void dragMovesTheSeamByTheCursorsWay()
    {
        Panes panes(QSize(800, 300));
        panes.splitter.show();
        QSignalSpy started(&panes.splitter, &SplitterWidget::boundaryDraggingStarted);
        QSignalSpy moved(&panes.splitter, &SplitterWidget::boundaryMoved);
        QSignalSpy finished(&panes.splitter, &SplitterWidget::boundaryDraggingFinished);
        SplitterBoundaryBaseWidget* boundary = panes.splitter.boundaryWidget();
        QVERIFY(QTest::qWaitForWindowExposed(&panes.splitter, generousWaitMs));
        // Through the window system, as a real drag arrives: the press
        // decides the receiver of the moves. The boundary's top-left pixel
        // starts a drag too.
        QWindow* window = panes.splitter.windowHandle();
        // Pressed 8 px before the seam, so the seam must follow the cursor's travel and not jump
        // to the cursor.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(392, 0));
        QCOMPARE(started.count(), 1);
        QVERIFY(boundary->isDragging());
        // The boundary shifts under the cursor after this first step, so the second one checks
        // that the travel does not drift: 10 px and then 20 px take the seam from 400 to 430. Each
        // move is signalled once, and the release at the same point adds none.
        QTest::mouseMove(window, QPoint(402, 0));
        QTest::mouseMove(window, QPoint(422, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(422, 0));
        QCOMPARE(panes.splitter.boundaryPosition(), 430);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!boundary->isDragging());
    }

    void losingAPaneLetsTheOtherFill()
    {
        Panes panes(QSize(800, 300));
        QPointer<SplitterBoundaryBaseWidget> boundary = panes.splitter.boundaryWidget();
        delete panes.second;
        // The remaining pane fills the splitter as soon as the other is deleted, without events
        // being processed. The boundary is likewise dropped at once, but its object may be deleted
        // later, hence the QTRY_VERIFY below.
        QCOMPARE(panes.first->geometry(), QRect(0, 0, 800, 300));
        QVERIFY(!panes.splitter.boundaryWidget());
        QTRY_VERIFY(!boundary);

        auto* replacement = new QWidget;
        panes.splitter.setSecondWidget(replacement);
        QVERIFY(panes.splitter.boundaryWidget());
        QCOMPARE(replacement->parentWidget(), &panes.splitter);
    }

    void boundaryWidgetNeedsBothPanes()
    {
        SplitterWidget splitter;
        splitter.setFirstWidget(new QWidget);
        auto* boundary = new SplitterBoundaryBaseWidget(&splitter);
        // With one pane there is no seam to put a boundary on, so it is refused. The refused
        // widget stays alive and is accepted once the second pane is set, replacing the boundary
        // that the splitter has by then.
        QVERIFY(!splitter.setBoundaryWidget(boundary));
        splitter.setSecondWidget(new QWidget);
        QVERIFY(splitter.setBoundaryWidget(boundary));
        QCOMPARE(splitter.boundaryWidget(), boundary);
    }

    // A pane set into a hidden splitter is laid out when the splitter shows,
    // not first at whatever size it has until then; one hidden on purpose
    // shows as before.
    void panesOfAHiddenSplitterShowWithIt()
    {
        SplitterWidget splitter;
        auto* pane = new QWidget;
        auto* inside = new CountingWidget(pane);
        (new QVBoxLayout(pane))->addWidget(inside);
        auto* hiddenPane = new QWidget;
        hiddenPane->hide();
        splitter.setFirstWidget(pane);
        splitter.setSecondWidget(hiddenPane);
        // Nothing has asked for the size yet, so adding the panes caused no layout at the
        // provisional size.
        QCOMPARE(inside->asked, 0);
        splitter.resize(600, 200);
        splitter.show();
        QVERIFY(pane->isVisible());
        QVERIFY(hiddenPane->isVisible());
        QVERIFY(inside->asked > 0);
        const QMargins margins = pane->layout()->contentsMargins();
        // The panes sit side by side, so each has the full 200 px of height, and the inner widget
        // gets that less the layout's margins. This shows the layout used the final size.
        QCOMPARE(inside->height(), 200 - margins.top() - margins.bottom());

        // Set into a splitter on screen, a pane shows at once.
        SplitterWidget shown;
        shown.show();
        auto* later = new QWidget;
        shown.setFirstWidget(later);
        QVERIFY(later->isVisible());
    }

    void destroyingTheSplitterDeletesItsPanes()
    {
        QPointer<QWidget> first;
        {
            // The inner scope destroys the splitter, while the guard outside it lives on to see
            // the pane go.
            Panes panes(QSize(100, 100));
            first = panes.first;
        }
        QVERIFY(!first);
    }
};

QTEST_MAIN(SplitterWidgetTest)
#include "tst_splitter_widget.moc"
