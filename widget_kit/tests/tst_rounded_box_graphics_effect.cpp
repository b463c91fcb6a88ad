/*
 * Checks the rounded clipping and the outline that RoundedBoxGraphicsEffect gives a widget, by
 * sampling single pixels. The effect is created with the widget as its argument and needs no
 * further call here. Some cases grab the parent, to see the effect blended with what lies beneath
 * or clipped by it, and one renders the box alone on transparency to read the outline's own colour
 * and alpha.
 */
#include "render_util.h"

#include "small_widgets/rounded_box_graphics_effect.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace {

// Fills itself with one colour and adds up the regions it was asked to paint, in its own
// coordinates. With the default transparent fill, it adds nothing to the picture, so what remains
// comes from the effect.
class Box : public QWidget
{
public:
    using QWidget::QWidget;
    QColor fill = Qt::transparent;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        painted += event->region();
        QPainter(this).fillRect(rect(), fill);
    }
};

} // namespace

class RoundedBoxGraphicsEffectTest : public QObject
{
    Q_OBJECT

private slots:
    void cornersShowWhatLiesBeneath()
    {
        QWidget parent;
        parent.resize(100, 100);
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        parent.setPalette(palette);
        auto* box = new Box(&parent);
        box->fill = Qt::blue;
        box->setGeometry(20, 20, 60, 40);
        new RoundedBoxGraphicsEffect(box);
        const QImage image = parent.grab().toImage();
        // The box spans x 20 to 79 and y 20 to 59, so these are its outermost corner pixels, cut
        // away by the rounding.
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(79, 59), QColor(Qt::red));
        QCOMPARE(image.pixelColor(50, 40), QColor(Qt::blue));
        // The translucent black outline darkens the edge.
        const QColor edge = image.pixelColor(50, 20);
        // Black at alpha 0x80 halves what is under it: blue 255 drops to about 127, clearly below
        // 160. Green stays 0 because neither colour has any.
        QVERIFY2(edge.red() < 160 && edge.blue() < 160 && edge.green() == 0,
                 qPrintable(edge.name()));
    }

    void outlineColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("light") << false << QColor(0, 0, 0, 0x80);
        QTest::newRow("dark") << true << QColor(255, 255, 255, 0x60);
    }

    void outlineColour()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, outline);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        QWidget owner;
        MPalettePointer::attach(&palette, &owner);
        auto* box = new Box(&owner);
        box->resize(60, 40);
        new RoundedBoxGraphicsEffect(box);
        const QImage image = renderOnTransparent(box);
        const QColor edge = image.pixelColor(30, 0);
        QCOMPARE(edge.rgb(), outline.rgb());
        // Premultiplied storage and blending round the values, so the alpha may be off by a step
        // or two.
        QVERIFY(qAbs(edge.alpha() - outline.alpha()) <= 2);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(30, 20).alpha(), 0);
    }

    void onlyTheVisiblePartIsRendered()
    {
        QWidget parent;
        parent.resize(100, 100);
        auto* box = new Box(&parent);
        box->fill = Qt::blue;
        box->setGeometry(-20, 10, 60, 40);
        new RoundedBoxGraphicsEffect(box);
        parent.grab();
        // With its left edge at -20, the box has its first 20 columns outside the parent. The
        // remaining part is x 20 to 59 in its own coordinates, 40 wide and the full 40 high.
        QCOMPARE(box->painted.boundingRect(), QRect(20, 0, 40, 40));
    }
};

QTEST_MAIN(RoundedBoxGraphicsEffectTest)
#include "tst_rounded_box_graphics_effect.moc"
