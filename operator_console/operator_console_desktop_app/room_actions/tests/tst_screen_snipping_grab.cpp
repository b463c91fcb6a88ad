#include "screen_snipping/screen_snipping_tool.h"
#include "screen_snipping/screen_snipping_widget.h"

#include <QPainter>
#include <QTest>

namespace {

// A screen of the size in device-independent pixels, filled with `color`,
// with a green 10 × 10 mark at `mark` (screen coordinates).
ScreenSnippingTool::FrozenScreen frozenScreen(const QRect& geometry, qreal ratio, QColor color,
                                              const QPoint& mark)
{
    QPixmap pixmap(geometry.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(mark, QSize(10, 10)), Qt::green);
    painter.end();
    return {geometry, pixmap};
}

} // namespace

class ScreenSnippingGrabTest : public QObject
{
    Q_OBJECT

private slots:
    void selectionAcrossScreens_data()
    {
        QTest::addColumn<qreal>("leftRatio");
        QTest::addColumn<qreal>("rightRatio");
        QTest::newRow("1 and 1") << 1.0 << 1.0;
        QTest::newRow("1 and 2") << 1.0 << 2.0;
        QTest::newRow("2 and 1") << 2.0 << 1.0;
        QTest::newRow("2 and 2") << 2.0 << 2.0;
    }

    void selectionAcrossScreens()
    {
        QFETCH(qreal, leftRatio);
        QFETCH(qreal, rightRatio);
        // Side by side; the right one is shorter, so part of the selection lies on no screen.
        const QList<ScreenSnippingTool::FrozenScreen> screens{
            frozenScreen(QRect(0, 0, 200, 150), leftRatio, Qt::red, QPoint(170, 110)),
            frozenScreen(QRect(200, 0, 200, 100), rightRatio, Qt::blue, QPoint(20, 85)),
        };
        const QRect selection(150, 80, 100, 50);
        const QImage image = ScreenSnippingTool::grab(selection, screens);

        QCOMPARE(image.size(), QSize(100, 50));
        QCOMPARE(image.devicePixelRatio(), 1.0);
        const auto at = [&image](int globalX, int globalY) {
            return image.pixelColor(globalX - 150, globalY - 80);
        };
        QCOMPARE(at(160, 90), QColor(Qt::red));
        QCOMPARE(at(175, 115), QColor(Qt::green));
        QCOMPARE(at(240, 90), QColor(Qt::blue));
        QCOMPARE(at(225, 90), QColor(Qt::green));
        // Below the right screen.
        QCOMPARE(at(240, 120), QColor(Qt::black));
        // A selection drawn up and to the left is the same rectangle.
        const QRect upLeft = ScreenSnippingWidget::rectBetween(QPoint(249, 129), QPoint(150, 80));
        QCOMPARE(upLeft, selection);
        QCOMPARE(ScreenSnippingTool::grab(upLeft, screens), image);
    }

    void selectionOnNoScreenIsBlack()
    {
        const QImage image = ScreenSnippingTool::grab(
            QRect(-50, -50, 20, 10),
            {frozenScreen(QRect(0, 0, 100, 100), 2.0, Qt::red, QPoint(0, 0))});
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.pixelColor(10, 5), QColor(Qt::black));
    }
};

QTEST_MAIN(ScreenSnippingGrabTest)
#include "tst_screen_snipping_grab.moc"
