/*
 * Checks the overlay scroll bar by measuring it: its handle rectangle, its style sheet and the
 * pixels it leaves on a transparent image. The geometry cases set size, range and position and
 * then read handleRect; the hover and colour cases render the bar again after an event or a colour
 * change. The scroll area cases check that the bars take no room from the viewport and that title
 * and size hints follow the content widget. The last case runs itself again in a child process at
 * a higher DPI.
 */
#include "child_test_run.h"
#include "generous_wait.h"
#include "render_util.h"

#include "mscroll/m_scroll_area.h"
#include "mscroll/m_scroll_bar.h"

#include <QEnterEvent>
#include <QLabel>
#include <QTest>

namespace {

struct HandleRow
{
    int maximum;
    int position;
    double start;
    double length;
};

// Sends the event straight to the widget, so hovering does not depend on where the real mouse
// pointer is.
void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// How many pixels thick the handle is across the bar, from the ink of one row.
double thicknessAt(const QImage& image, int y)
{
    // A half covered, antialiased column counts as half, because the sum is divided by the
    // strongest alpha: three full columns of alpha 51 give 153 / 51 = 3. A row without ink gives 0
    // instead of a division by zero.
    int sum = 0;
    int strongest = 0;
    for (int x = 0; x < image.width(); ++x) {
        sum += image.pixelColor(x, y).alpha();
        strongest = std::max(strongest, image.pixelColor(x, y).alpha());
    }
    return strongest == 0 ? 0.0 : double(sum) / strongest;
}

} // namespace

// Lets a whole row travel as one column of the data table. The macro has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(HandleRow)

class MScrollBarTest : public QObject
{
    Q_OBJECT

private slots:
    void handleGeometry_data()
    {
        QTest::addColumn<HandleRow>("row");
        // The track runs from 14 to 286, which is 272 px. A maximum of 1000 gives a handle of 272
        // * 272 / 1272 = 58.2 px, so at the end it starts at 286 - 58.2 = 227.8.
        QTest::newRow("at the start") << HandleRow{1000, 0, 14, 272.0 * 272 / 1272};
        QTest::newRow("at the end") << HandleRow{1000, 1000, 227.8, 58.2};
        // The same formula gives less than 1 px here, so the handle is held at 24 px. It must
        // still end at 286, hence the start at 262.
        QTest::newRow("minimum length at the end") << HandleRow{100000, 100000, 262, 24};
        QTest::newRow("minimum length at the start") << HandleRow{100000, 0, 14, 24};
    }

    void handleGeometry()
    {
        QFETCH(HandleRow, row);
        MScrollBar bar;
        bar.resize(14, 300);
        bar.setRange(0, row.maximum);
        bar.setSliderPosition(row.position);
        const QRectF handle = bar.handleRect();
        QVERIFY2(qAbs(handle.top() - row.start) < 0.1, qPrintable(QString::number(handle.top())));
        QVERIFY2(qAbs(handle.height() - row.length) < 0.1,
                 qPrintable(QString::number(handle.height())));
        QCOMPARE(handle.width(), 14.0);
        if (row.position == row.maximum)
            QVERIFY(qAbs(handle.bottom() - 286) < 0.1);
    }

    void nothingToScrollDrawsNothing()
    {
        MScrollBar bar;
        bar.resize(14, 300);
        bar.setRange(0, 0);
        QVERIFY(bar.handleRect().isEmpty());
        QCOMPARE(strongestPixel(renderOnTransparent(&bar)).alpha(), 0);
    }

    void horizontalBarSwapsTheAxes()
    {
        MScrollBar bar(Qt::Horizontal);
        bar.resize(300, 14);
        bar.setRange(0, 1000);
        bar.setSliderPosition(1000);
        const QRectF handle = bar.handleRect();
        QVERIFY(qAbs(handle.right() - 286) < 0.1);
        QCOMPARE(handle.height(), 14.0);
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral("* {height: 14px; background-color: transparent;}"));
    }

    void hoverWidensAndDarkens()
    {
        MScrollBar bar;
        bar.resize(14, 300);
        bar.setRange(0, 1000);
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral("* {width: 14px; background-color: transparent;}"));
        QImage image = renderOnTransparent(&bar);
        // Row 40 lies inside the handle, which covers about 14 to 72 at position 0. At rest the
        // alpha of 51 is a fifth of 255; hovered, 102 is two fifths.
        QVERIFY(qAbs(thicknessAt(image, 40) - 3) < 0.3);
        QVERIFY(qAbs(strongestPixel(image).alpha() - 51) <= 2);
        QCOMPARE(strongestPixel(image).rgb(), QColor(Qt::black).rgb());

        enter(&bar);
        QCOMPARE(bar.styleSheet(), QStringLiteral("* {width: 14px;}"));
        image = renderOnTransparent(&bar);
        QVERIFY(qAbs(thicknessAt(image, 40) - 8) < 0.3);
        QVERIFY(qAbs(strongestPixel(image).alpha() - 102) <= 2);

        leave(&bar);
        QCOMPARE(bar.styleSheet(),
                 QStringLiteral("* {width: 14px; background-color: transparent;}"));
    }

    void handleColour()
    {
        QWidget parent;
        QPalette dark;
        // Only Base is changed, and that alone must turn the handle from the black of the hover
        // case to white. A colour set on the bar wins over both.
        dark.setColor(QPalette::Base, QColor(0x202020));
        parent.setPalette(dark);
        auto* bar = new MScrollBar(&parent);
        bar->resize(14, 300);
        bar->setRange(0, 1000);
        QCOMPARE(strongestPixel(renderOnTransparent(bar)).rgb(), QColor(Qt::white).rgb());
        bar->setColor(Qt::red);
        QCOMPARE(strongestPixel(renderOnTransparent(bar)).rgb(), QColor(Qt::red).rgb());
    }

    // The bars lie over the content: the viewport takes the whole area, with
    // the bar on the right or, right to left, on the left.
    void viewportKeepsTheFullInnerSize_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void viewportKeepsTheFullInnerSize()
    {
        QFETCH(Qt::LayoutDirection, direction);
        auto* content = new QLabel(QStringLiteral("Tall content"));
        content->setMinimumSize(100, 1000);
        MScrollArea area(content);
        area.setLayoutDirection(direction);
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area, generousWaitMs));
        // The bar has to be needed and shown first: with content that fits, a full-size viewport
        // would prove nothing.
        QVERIFY(area.verticalScrollBar()->maximum() > 0);
        QVERIFY(area.verticalScrollBar()->isVisible());
        QCOMPARE(area.viewport()->geometry(), QRect(0, 0, 200, 150));
        area.resize(240, 180);
        QCOMPARE(area.viewport()->geometry(), QRect(0, 0, 240, 180));
        QCOMPARE(area.frameWidth(), 0);
    }

    void scrollAreaFollowsItsWidget()
    {
        auto* page = new QLabel(QStringLiteral("Page"));
        page->setWindowTitle(QStringLiteral("Search"));
        MScrollArea area(page);
        QCOMPARE(area.windowTitle(), QStringLiteral("Search"));
        page->setWindowTitle(QStringLiteral("Found"));
        QCOMPARE(area.windowTitle(), QStringLiteral("Found"));
        QCOMPARE(area.sizeHint(), page->sizeHint());
        QCOMPARE(area.minimumSizeHint(), page->minimumSizeHint());

        auto* other = new QLabel(QStringLiteral("Other"));
        area.setWidget(other);
        // The new widget has no title yet, so the title of the old one must not linger.
        QCOMPARE(area.windowTitle(), QString());
        other->setWindowTitle(QStringLiteral("Other"));
        QCOMPARE(area.windowTitle(), QStringLiteral("Other"));

        MScrollArea empty;
        // (-1, -1) is Qt's invalid size, which stands for no recommendation.
        QCOMPARE(empty.minimumSizeHint(), QSize(-1, -1));
    }

    void at144Dpi()
    {
        // Qt reads the DPI variables when the application starts, so the parent run starts this
        // same function in a new process. The child takes this branch and returns before it could
        // start another.
        if (isChildTestRun()) {
            MScrollBar bar;
            // Lengths are 1.5 times those at 96 DPI: 14 becomes 21, 24 becomes 36, 8 becomes 12,
            // and 3 gives 4.5, expected as 5.
            QCOMPARE(bar.logicalDpiY(), 144);
            QCOMPARE(bar.styleSheet(),
                     QStringLiteral("* {width: 21px; background-color: transparent;}"));
            bar.resize(21, 400);
            bar.setRange(0, 100000);
            QCOMPARE(bar.handleRect().height(), 36.0);
            // A 36 px handle at the top ends before row 60. The smaller range makes it long enough
            // for that row to cross it.
            bar.setRange(0, 100);
            QImage image = renderOnTransparent(&bar);
            QVERIFY(qAbs(thicknessAt(image, 60) - 5) < 0.3);
            enter(&bar);
            image = renderOnTransparent(&bar);
            QVERIFY(qAbs(thicknessAt(image, 60) - 12) < 0.3);
            return;
        }
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("at144Dpi"), {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                         {QStringLiteral("QT_FONT_DPI"), "144"}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }
};

QTEST_MAIN(MScrollBarTest)
#include "tst_mscroll_bar.moc"
