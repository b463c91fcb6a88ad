/*
 * Checks the painting of check boxes, radio buttons and switches at two levels. FigureRenderer is
 * filled in with size, palette and state and returns an image, while the figure widgets add the
 * checked state, the animation and the placing within their own rectangle. Most colour checks
 * sample a pixel given in design units, the grid the figures are drawn on, so the unit passed must
 * match the rendered size. The last case writes a sheet of the states to a file for viewing.
 */
#include "mcheck_box/impl/abstract_switch_figure.h"
#include "mcheck_box/impl/figure_renderer.h"

#include "graphics/color_filter.h"
#include "graphics/color_util.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

#include <functional>
#include <memory>

using namespace mcheck_box_impl;

namespace {

using Painter = std::function<QImage(const FigureRenderer&)>;

// The widget as it paints itself, on transparency.
QImage renderWidget(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground the image stays transparent wherever the figure itself does not
    // paint, which the search for its content rectangle relies on.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The unit is the number of image pixels per design unit. The product is truncated, so with a unit
// of 2 the point (7.5, 8) reads pixel (15, 16).
QColor pixelAtDesign(const QImage& image, double unit, double x, double y)
{
    return image.pixelColor(int(x * unit), int(y * unit));
}

} // namespace

// Lets QTest carry a Painter in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(Painter)

class SwitchFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPainterRendersAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<Painter>("paint");
        // A pointer to a member function goes into the std::function, which then takes the
        // renderer as its argument and calls the member on it.
        QTest::newRow("check box") << Painter(&FigureRenderer::renderCheckBox);
        QTest::newRow("radio button") << Painter(&FigureRenderer::renderRadioButton);
        QTest::newRow("rotary switch") << Painter(&FigureRenderer::renderRotarySwitch);
        QTest::newRow("toggle switch") << Painter(&FigureRenderer::renderToggleSwitch);
        QTest::newRow("up/down switch") << Painter(&FigureRenderer::renderUpDownSwitch);
    }

    void everyPainterRendersAtTheDevicePixelRatio()
    {
        QFETCH(Painter, paint);
        FigureRenderer renderer;
        renderer.size = QSize(20, 20);
        renderer.devicePixelRatio = 1.5;
        const QImage image = paint(renderer);
        // The size is given in logical pixels and the image comes out in device pixels: 20 * 1.5 =
        // 30.
        QCOMPARE(image.size(), QSize(30, 30));
        QCOMPARE(image.devicePixelRatio(), 1.5);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!ImageUtil::contentRect(image).isNull());
    }

    void interpolationTruncatesEachChannel()
    {
        const QColor mixed =
            interpolateColor(QColor(0x80, 0x80, 0x80), QColor(0x0a, 0x73, 0xff), 0.5);
        // Green shows the direction of the rounding: (115 - 128) * 0.5 = -6.5 becomes -6 and gives
        // 122, where rounding down would give 121. Blue moves by 63.5, cut to 63, and gives 191.
        QCOMPARE(mixed, QColor(0x80 + int((0x0a - 0x80) * 0.5), 0x80 + int((0x73 - 0x80) * 0.5),
                               0x80 + int((0xff - 0x80) * 0.5)));
        QCOMPARE(mixed.red(), 69); // -59 toward zero, not -60
    }

    void toggleSetWithoutAnimationJumpsToItsEnd()
    {
        QWidget parent;
        auto* figure = new ToggleSwitchFigure(&parent);
        // Makes one design unit 2 px, the unit passed to pixelAtDesign() below.
        figure->resize(64, 32);
        figure->setChecked(true);
        QCOMPARE(figure->position(), 1.0);
        const QImage on = renderWidget(figure);
        const QColor accent = MPalette::defaultPalette()->accent();
        QCOMPARE(pixelAtDesign(on, 2, 3, 8), accent);             // track left of the knob
        QCOMPARE(pixelAtDesign(on, 2, 24, 8), QColor(Qt::white)); // knob at the right

        figure->setChecked(false);
        QCOMPARE(figure->position(), 0.0);
        const QImage off = renderWidget(figure);
        QCOMPARE(pixelAtDesign(off, 2, 8, 8), QColor(Qt::white));
        QCOMPARE(pixelAtDesign(off, 2, 28, 8), QColor(0x80, 0x80, 0x80));
    }

    void clickedToggleSlidesOverItsAnimation()
    {
        QWidget parent;
        auto* figure = new ToggleSwitchFigure(&parent);
        figure->resize(64, 32);
        // The second argument asks for the slide; without it the position jumps to its end, as in
        // the case above.
        figure->setChecked(true, true);
        auto* animation = figure->findChild<QVariantAnimation*>();
        QVERIFY(animation);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->duration(), 100);
        // Paused first, so that real time cannot move the position on between setting it and
        // rendering. Halfway through the 100 ms the position is exactly 0.5.
        animation->pause();
        animation->setCurrentTime(50);
        QCOMPARE(figure->position(), 0.5);

        const QImage image = renderWidget(figure);
        const QColor half =
            interpolateColor(QColor(0x80, 0x80, 0x80), MPalette::defaultPalette()->accent(), 0.5);
        QCOMPARE(pixelAtDesign(image, 2, 3, 8), half);
        // The knob spans design x 8.5 to 23.5.
        QCOMPARE(pixelAtDesign(image, 2, 7.5, 8), half);
        // At 2 px per unit the knob covers pixels 17 to 46. The samples at 9.5 and 21.5 read
        // pixels 19 and 43 inside it, those at 7.5 and 24.5 read 15 and 49 on the track.
        QCOMPARE(pixelAtDesign(image, 2, 9.5, 8), QColor(Qt::white));
        QCOMPARE(pixelAtDesign(image, 2, 21.5, 8), QColor(Qt::white));
        QCOMPARE(pixelAtDesign(image, 2, 24.5, 8), half);
    }

    void disabledCheckedBoxDrawsItsMarkInTheFilteredOutline_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void disabledCheckedBoxDrawsItsMarkInTheFilteredOutline()
    {
        QFETCH(bool, dark);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x0a73ff));
        else
            palette.setLightPalette(QColor(0x0a73ff));
        FigureRenderer renderer;
        renderer.palette = &palette;
        // Large enough for 10 px per design unit, so the samples land well inside the thin mark
        // and frame and not on their softened edges.
        renderer.size = QSize(160, 160);
        renderer.enabled = false;
        renderer.checked = true;
        const QImage image = renderer.renderCheckBox();

        // A disabled box draws mark and frame in this one colour. The outline's base grey and the
        // filter's amounts both depend on whether the palette is dark.
        const QColor outline = ColorFilter(0, dark ? -50 : -20, dark ? -50 : 50, QColor())
                                   .apply(dark ? QColor(0xb4b4b4) : QColor(0x757575));
        const QColor fill = ColorUtil::average({palette.gray4(), palette.gray5()});
        QCOMPARE(pixelAtDesign(image, 10, 9.75, 8.25), outline); // on the mark
        // Inside the box but off the mark, so this reads the fill alone.
        QCOMPARE(pixelAtDesign(image, 10, 4, 13), fill);
        QCOMPARE(pixelAtDesign(image, 10, 0.5, 8), outline); // the frame

        // The same renderer with one field changed: the mark turns white and the fill takes the
        // accent.
        renderer.enabled = true;
        const QImage enabled = renderer.renderCheckBox();
        QCOMPARE(pixelAtDesign(enabled, 10, 9.75, 8.25), QColor(Qt::white));
        QCOMPARE(pixelAtDesign(enabled, 10, 4, 13), palette.accent());
    }

    void figureIsCentredAcrossItsSpareRoom_data()
    {
        QTest::addColumn<QSize>("widgetSize");
        QTest::addColumn<QRect>("figureRect");
        // The figure keeps its proportions and fills the shorter side; the spare room is split
        // evenly: (100 - 20) / 2 = 40 on the left here, and (100 - 40) / 2 = 30 in the last row.
        QTest::newRow("wider") << QSize(100, 20) << QRect(40, 0, 20, 20);
        QTest::newRow("taller") << QSize(20, 60) << QRect(0, 20, 20, 20);
        QTest::newRow("larger, wider") << QSize(100, 40) << QRect(30, 0, 40, 40);
    }

    void figureIsCentredAcrossItsSpareRoom()
    {
        QFETCH(QSize, widgetSize);
        QFETCH(QRect, figureRect);
        QWidget parent;
        auto* figure = new RadioButtonFigure(&parent);
        figure->resize(widgetSize);
        const QRect drawn = ImageUtil::contentRect(renderWidget(figure));
        // The drawing may be smaller than the figure's rectangle, so it has to lie within it. The
        // centres are compared with 1 px to spare for rounding.
        QVERIFY(figureRect.contains(drawn));
        QVERIFY(qAbs(drawn.center().x() - figureRect.center().x()) <= 1);
        QVERIFY(qAbs(drawn.center().y() - figureRect.center().y()) <= 1);
    }

    void sizeHintsAreTheNaturalSizes()
    {
        QWidget parent;
        QCOMPARE(CheckBoxFigure(&parent).sizeHint(), QSize(20, 20));
        QCOMPARE(ToggleSwitchFigure(&parent).sizeHint(), QSize(40, 20));
        QCOMPARE(RotarySwitchFigure(&parent).minimumSizeHint(), QSize(16, 16));
        QCOMPARE(UpDownSwitchFigure(&parent).sizeHint(), QSize(18, 10));
    }

    void figuresRenderInEveryState()
    {
        // A sheet to look at: rows of figures, columns unchecked/checked,
        // enabled/disabled, light/dark.
        const QList<Painter> painters = {
            &FigureRenderer::renderCheckBox, &FigureRenderer::renderRadioButton,
            &FigureRenderer::renderToggleSwitch, &FigureRenderer::renderRotarySwitch,
            &FigureRenderer::renderUpDownSwitch};
        // Runs parallel to the painters above: both lists are indexed by the row, so they must
        // keep the same order and length.
        const QList<QSize> sizes = {{20, 20}, {20, 20}, {40, 20}, {16, 16}, {18, 10}};
        MPalette light;
        light.setLightPalette(QColor(0x0a73ff));
        MPalette dark;
        dark.setDarkPalette(QColor(0x0a73ff));
        const int cell = 60;
        // Cells are 60 x 30 logical pixels at twice the scale, so each takes 120 x 60 on the
        // sheet, which is 960 x 300 in all.
        QImage sheet(8 * cell * 2, int(painters.size()) * 30 * 2, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int column = 0; column < 8; ++column) {
            MPalette* palette = column < 4 ? &light : &dark;
            painter.fillRect(QRect(column * cell * 2, 0, cell * 2, sheet.height()), palette->bg(0));
            for (int row = 0; row < painters.size(); ++row) {
                FigureRenderer renderer;
                renderer.palette = palette;
                renderer.size = sizes[row];
                renderer.devicePixelRatio = 2;
                // The column number encodes the state. Column 5, for example, is dark (5 >= 4),
                // checked (5 % 2 = 1) and enabled (5 / 2 = 2, which is even).
                renderer.checked = column % 2;
                // The renderer keeps the knob's position apart from the checked flag, so both have
                // to be set to agree.
                renderer.position = renderer.checked ? 1 : 0;
                renderer.enabled = (column / 2) % 2 == 0;
                QImage image = painters[row](renderer);
                // Drawn with its ratio of 2, the image would shrink to half its size on the sheet.
                // A ratio of 1 copies it pixel for pixel.
                image.setDevicePixelRatio(1);
                painter.drawImage(column * cell * 2 + 20, row * 60 + 10, image);
            }
        }
        // The painter has to let go of the sheet before the image is saved.
        painter.end();
        QVERIFY(sheet.save(QStringLiteral("switch_figures.png")));
    }
};

QTEST_MAIN(SwitchFiguresTest)
#include "tst_switch_figures.moc"
