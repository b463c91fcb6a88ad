/*
 * Renders colour swatches into images and probes single pixels to check shape, checked mark and
 * colour shifts. Two swatches under one parent show that checking one unchecks the other.
 */
#include "color_picker/color_picker_button.h"

#include "graphics/color_filter.h"

#include <QImage>
#include <QTest>

namespace {

QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Draws without the window background, so pixels outside the swatch's shape stay transparent
    // and the corner can be tested for alpha 0.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The run of opaque white pixels through the middle row.
int whiteWidth(const QImage& image)
{
    int count = 0;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    return count;
}

} // namespace

class ColorPickerButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void swatchIsACircleWithAWhiteDotWhenChecked()
    {
        QWidget parent;
        // Six hex digits are enough: QColor ignores the alpha of a plain RGB value and makes the
        // colour opaque.
        auto* swatch = new ColorPickerButton(QColor(0x0a73ff), &parent);
        QCOMPARE(swatch->size(), QSize(20, 20));
        QImage image = render(swatch);
        QCOMPARE(image.pixelColor(10, 10), QColor(0x0a73ff));
        QVERIFY(image.pixelColor(10, 0).alpha() > 200); // the outline reaches the edge
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(whiteWidth(image), 0);
        swatch->setChecked(true);
        image = render(swatch);
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        // 10 px across, less the outline drawn over its edge.
        QVERIFY2(whiteWidth(image) >= 5 && whiteWidth(image) <= 10,
                 qPrintable(QString::number(whiteWidth(image))));
    }

    void swatchesOfARowExcludeEachOther()
    {
        QWidget parent;
        auto* first = new ColorPickerButton(Qt::red, &parent);
        auto* second = new ColorPickerButton(Qt::green, &parent);
        first->setChecked(true);
        second->click();
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
    }

    void shiftsChangeOnlyThePaintedColour()
    {
        QWidget parent;
        auto* swatch = new ColorPickerButton(QColor(0x0a73ff), &parent);
        swatch->setSaturation(-95);
        swatch->setLightness(40);
        QCOMPARE(swatch->color(), QColor(0x0a73ff));
        const QColor shown = ColorFilter(0, -95, 40, QColor()).apply(QColor(0x0a73ff));
        // color() keeps the chosen tint, so the expected shade is computed from it; the swatch is
        // unchecked, which leaves its centre free of the white dot.
        QCOMPARE(render(swatch).pixelColor(10, 10), shown);
    }
};

QTEST_MAIN(ColorPickerButtonTest)
#include "tst_color_picker_button.moc"
