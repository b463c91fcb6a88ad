/*
 * Renders ToolBarSeparatorWidget on a transparent image, once per orientation, and checks that it
 * paints a line in the palette's border colour along its middle and leaves its edge empty.
 */
#include "render_util.h"

#include "small_widgets/tool_bar_separator_widget.h"

#include "palette/m_palette.h"

#include <QTest>

class ToolBarSeparatorWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void lineInTheBorderColour_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("horizontal") << Qt::Horizontal << QSize(60, 9);
        QTest::newRow("vertical") << Qt::Vertical << QSize(9, 60);
    }

    void lineInTheBorderColour()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QSize, size);
        ToolBarSeparatorWidget separator(orientation);
        separator.resize(size);
        const QImage image = renderOnTransparent(&separator);
        const QColor border = MPalette::forObject(&separator)->border();
        const bool horizontal = orientation == Qt::Horizontal;
        // Along the whole length through the middle, nowhere at the sides.
        for (int along = 0; along < 60; along += 10) {
            // The widget is 9 px across, pixels 0 to 8, so 4 is its centre. Samples run from 0 to
            // 50 in steps of 10.
            const QPoint middle = horizontal ? QPoint(along, 4) : QPoint(4, along);
            // rgb() leaves out alpha, so this compares the colour alone; the side pixel below is
            // judged by its alpha.
            QCOMPARE(image.pixelColor(middle).rgb(), border.rgb());
            const QPoint side = horizontal ? QPoint(along, 0) : QPoint(0, along);
            QCOMPARE(image.pixelColor(side).alpha(), 0);
        }
    }
};

QTEST_MAIN(ToolBarSeparatorWidgetTest)
#include "tst_tool_bar_separator_widget.moc"
