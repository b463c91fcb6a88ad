// Check boxes, radio buttons, item-view checks and panels, and sliders, drawn
// by the application style and sampled pixel by pixel.

#include "child_test_run.h"
#include "mstyle/impl/check_mark_icon.h"
#include "mstyle/m_style.h"
#include "style_pixel_util.h"

#include "graphics/color_util.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace style_pixels;

namespace {

// Tests that attach no palette to their widgets take their expected colours from this shared
// default palette.
MPalette* lightPalette()
{
    return MPalette::defaultPalette();
}

// A check box or radio button of a fixed height, grabbed.
template <typename Button>
QImage grabButton(Button* button, int height)
{
    // The width of 160 leaves room for the label. The height decides where the box lands, since
    // the box is centred in it, so each test must pass the height its pixel rows were worked out
    // for.
    button->resize(160, height);
    return button->grab().toImage();
}

// The first column, from the left, holding a pixel that differs from the
// background colour.
int firstInkColumn(const QImage& image, int from, const QColor& background)
{
    // Whole columns are scanned before moving right, so the first hit is the leftmost ink at
    // whatever height it lies. The tolerance of 24 skips faint edge pixels. If nothing is found,
    // the -1 fails the callers' lower bounds.
    for (int x = from; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!near(image.pixelColor(x, y), background, 24))
                return x;
    return -1;
}

// initStyleOption is protected in QSlider, and the using declaration makes it callable here. The
// option is a snapshot: later changes to the slider do not reach it, so the slider must be set up
// first. The caller may then edit the copy.
QStyleOptionSlider sliderOption(const QSlider& slider)
{
    struct Exposed : QSlider
    {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    static_cast<const Exposed&>(slider).initStyleOption(&option);
    return option;
}

QImage grabSlider(QSlider* slider)
{
    // The pixel positions in the slider tests hold for this size only: with 21 rows the middle is
    // row 10, and the last column is 199.
    slider->resize(200, 21);
    return slider->grab().toImage();
}

bool isTick(const QColor& c)
{
    // The alpha test is needed because a fully transparent pixel reads as black: its red of 0
    // would otherwise pass as a dark tick.
    return c.alpha() > 0 && c.red() < 200;
}

} // namespace

// The slots share nothing but the application style. A slot ending in _data runs before the slot
// of the same name and supplies its rows, which QFETCH reads by column name, so the names and
// types in both must agree.
class MStyleIndicatorDrawersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This runs once before the other slots, which all draw through the style set here. If the
        // check below fails, Qt Test skips the rest of them.
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QVERIFY(qobject_cast<MStyle*>(QApplication::style()));
    }

    void checkMarkIcon()
    {
        const SvgIcon& icon = mstyle_impl::checkMarkIcon();
        QVERIFY(!icon.isNull());
        // The addresses are compared, not the contents: each call must return a reference to the
        // same icon object.
        QCOMPARE(&icon, &mstyle_impl::checkMarkIcon());
        const QImage image = icon.toImage(QSize(16, 16), Qt::IgnoreAspectRatio);
        // The stroke passes through (6.5, 11.5) and not through the corners.
        QVERIFY(qAlpha(image.pixel(6, 11)) > 200);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(15, 15)), 0);
    }

    void checkBoxLayoutAt96Dpi()
    {
        QCheckBox box(QStringLiteral("Label"));
        const QImage image = grabButton(&box, 30);
        const MPalette* palette = lightPalette();
        const QColor base = palette->palette().color(QPalette::Base);
        // The expected frame is the border colour laid over the box's base colour, so the
        // comparison also holds for a translucent border.
        const QColor frame = ColorUtil::blend({base, palette->border()});
        // The box: 14 x 14 at the left edge, from y 8 (centred in 30).
        QVERIFY2(near(image.pixelColor(0, 15), frame), qPrintable(hex(image.pixelColor(0, 15))));
        QVERIFY2(near(image.pixelColor(13, 15), frame), qPrintable(hex(image.pixelColor(13, 15))));
        // The box covers rows 8 to 21, because 8 + 14 - 1 = 21. These two rows must show the
        // frame, while rows 7 and 22, checked below, must not; together they pin both position and
        // size.
        QVERIFY(near(image.pixelColor(7, 8), frame));
        QVERIFY(near(image.pixelColor(7, 21), frame));
        QVERIFY(near(image.pixelColor(7, 15), base));
        QVERIFY(!near(image.pixelColor(7, 7), frame));
        QVERIFY(!near(image.pixelColor(7, 22), frame));
        // The label starts at 18 (glyphs may sit a pixel or two inside).
        const QColor window = image.pixelColor(16, 2);
        // The background is sampled at column 16, in the gap between the box, which ends at 13,
        // and the label. The search starts at 14 so that the box's own frame is not taken for ink.
        const int label = firstInkColumn(image, 14, window);
        QVERIFY2(label >= 18 && label <= 21, qPrintable(QString::number(label)));
    }

    // The test has two halves. The normal run takes the lower one, which runs this same function
    // in a child process with a different environment; the child takes the upper one and does the
    // pixel checks. The detour is needed because Qt reads these variables when the application
    // starts.
    void checkBoxLayoutAt192Dpi()
    {
        if (isChildTestRun()) {
            QCheckBox box(QStringLiteral("Label"));
            // Checked first, because the positions below mean nothing unless the doubled DPI took
            // effect.
            QCOMPARE(box.logicalDpiY(), 192);
            const QImage image = grabButton(&box, 60);
            const MPalette* palette = lightPalette();
            const QColor frame =
                ColorUtil::blend({palette->palette().color(QPalette::Base), palette->border()});
            // 28 x 28 from y 16.
            QVERIFY(near(image.pixelColor(0, 30), frame));
            // All measures are twice those at 96 DPI. The box of 28 in a height of 60 starts at
            // (60 - 28) / 2 = 16 and ends at row 43 and column 27, and the label moves from 18 to
            // 36.
            QVERIFY(near(image.pixelColor(27, 30), frame));
            QVERIFY(near(image.pixelColor(14, 16), frame));
            QVERIFY(near(image.pixelColor(14, 43), frame));
            QVERIFY(!near(image.pixelColor(28, 30), frame));
            const int label = firstInkColumn(image, 28, image.pixelColor(32, 2));
            QVERIFY2(label >= 36 && label <= 40, qPrintable(QString::number(label)));
            return;
        }
        // Scaling is turned off so that one widget unit stays one image pixel, and the DPI alone
        // changes the sizes. The child's output becomes the failure message here, as its failed
        // checks would not otherwise show in this run.
        const ChildTestRun run =
            runTestFunctionInChild(QStringLiteral("checkBoxLayoutAt192Dpi"),
                                   {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                    {QStringLiteral("QT_FONT_DPI"), "192"}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    }

    void checkMarkColour_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled: text(0)") << true;
        QTest::newRow("disabled: text(2)") << false;
    }

    void checkMarkColour()
    {
        QFETCH(bool, enabled);
        QCheckBox box(QStringLiteral("Label"));
        box.setChecked(true);
        box.setEnabled(enabled);
        const QImage image = grabButton(&box, 30);
        const MPalette* palette = lightPalette();
        // The base colour comes from the colour group that matches the enabled state, since the
        // two groups may differ.
        const QColor base = palette->palette().color(
            enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base);
        // The search area below, columns 1 to 12 and rows 9 to 20, is the box without its frame of
        // one pixel, so the frame cannot be mistaken for the mark. Scaling the icon from 16 to 14
        // takes (6.5, 11.5) to about (5.7, 10.1), and the box's top of 8 makes that row 18.
        const QColor mark = ColorUtil::blend({base, enabled ? palette->text(0) : palette->text(2)});
        // The stroke's middle at (6.5, 11.5) of 16 lands near (6, 18) of the box.
        const QRect marked = boundsWhere(
            image, [&](const QColor& c) { return near(c, mark, 6); }, QRect(1, 9, 12, 12));
        QVERIFY2(!marked.isNull(), qPrintable(hex(image.pixelColor(6, 18)) + " " + hex(mark)));
    }

    void partlyCheckedShowsTheEmptyBox()
    {
        QCheckBox box(QStringLiteral("Label"));
        box.setTristate(true);
        box.setCheckState(Qt::PartiallyChecked);
        const QImage image = grabButton(&box, 30);
        // A null result means that no pixel inside the frame differs from the base colour, so
        // neither a mark nor a dash may appear in the partly checked state.
        const QColor base = lightPalette()->palette().color(QPalette::Base);
        QVERIFY(boundsWhere(
                    image, [&](const QColor& c) { return !near(c, base); }, QRect(1, 9, 12, 12))
                    .isNull());
    }

    void hoverTint_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("disabled radio button: tinted") << true << true;
        QTest::newRow("disabled check box: not tinted") << false << false;
    }

    // The primitive is drawn straight through the style with a hand-made option and no widget,
    // which allows a state that is hovered and disabled at once. The centre pixel (7, 7) is read
    // because it shows the fill, away from the frame.
    void hoverTint()
    {
        QFETCH(bool, radio);
        QFETCH(bool, tinted);
        QStyleOption option;
        option.rect = QRect(0, 0, 14, 14);
        option.state = QStyle::State_MouseOver; // and not enabled
        const MPalette* palette = lightPalette();
        const QImage image = painted(QSize(14, 14), [&](QPainter* painter) {
            painter->fillRect(0, 0, 14, 14, Qt::white);
            QApplication::style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton
                                                       : QStyle::PE_IndicatorCheckBox,
                                                 &option, painter, nullptr);
        });
        // The two shapes have different fills before any tint: the radio button uses bg(0), the
        // check box the disabled base colour.
        const QColor plain =
            radio ? palette->bg(0) : palette->palette().color(QPalette::Disabled, QPalette::Base);
        const QColor expected =
            tinted ? ColorUtil::blend({plain, palette->accentTranslucent()}) : plain;
        QVERIFY2(near(image.pixelColor(7, 7), expected),
                 qPrintable(hex(image.pixelColor(7, 7)) + " " + hex(expected)));
    }

    void menuShowsOnlyTheMarkAndTheDot()
    {
        QMenu menu;
        QAction* check = menu.addAction(QStringLiteral("Checkable"));
        check->setCheckable(true);
        check->setChecked(true);
        // Belonging to an exclusive group is what makes the second action a radio entry; both
        // actions are otherwise set up alike.
        auto* group = new QActionGroup(&menu);
        QAction* radio = menu.addAction(QStringLiteral("Exclusive"));
        radio->setCheckable(true);
        radio->setChecked(true);
        group->addAction(radio);
        const QImage image = menu.grab().toImage();
        const MPalette* palette = lightPalette();
        const QColor window = palette->palette().color(QPalette::Window);
        for (QAction* action : {check, radio}) {
            // The area below is 16 square and centred in the item. For an item 28 high, the offset
            // is 4 + (28 - 8 - 16) / 2 = 6, which leaves 6 rows above and 6 below.
            const QRect item = menu.actionGeometry(action);
            // The icon area: 16 x 16 from the item's left + 3, centred.
            const QRect icon(item.left() + 3, item.top() + 4 + (item.height() - 8 - 16) / 2, 16,
                             16);
            const QRect ink = boundsWhere(
                image, [&](const QColor& c) { return near(c, palette->text(0), 40); }, icon);
            QVERIFY2(!ink.isNull(), qPrintable(action->text()));
            // No box or circle: the edges of the area stay the window colour.
            QVERIFY2(near(image.pixelColor(icon.left(), icon.center().y()), window),
                     qPrintable(action->text()));
            // A box or a circle filling the area would cross the middle of its left edge or of its
            // top edge, so these two pixels are enough to rule out both.
            QVERIFY2(near(image.pixelColor(icon.center().x(), icon.top()), window),
                     qPrintable(action->text()));
        }
    }

    void uncheckedItemViewCheckDrawsNothing()
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 16, 16);
        option.state = QStyle::State_Enabled | QStyle::State_Off;
        const QImage image = painted(QSize(16, 16), [&](QPainter* painter) {
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option,
                                                 painter, nullptr);
        });
        // Nothing was painted if no pixel has any alpha, which tells an empty result from one
        // painted in the background colour.
        QVERIFY(boundsWhere(image, [](const QColor& c) { return c.alpha() > 0; }).isNull());

        option.state = QStyle::State_Enabled | QStyle::State_On | QStyle::State_Selected;
        // A colour set only in this option shows that the mark follows the option's
        // HighlightedText when the row is selected. Pixel (6, 11) lies on the stroke, as in
        // checkMarkIcon, and the clear corner shows that no box is drawn with it.
        option.palette.setColor(QPalette::HighlightedText, QColor(0x12, 0xAB, 0x34));
        const QImage checked = painted(QSize(16, 16), [&](QPainter* painter) {
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option,
                                                 painter, nullptr);
        });
        QVERIFY(near(checked.pixelColor(6, 11), QColor(0x12, 0xAB, 0x34)));
        QCOMPARE(checked.pixelColor(0, 0).alpha(), 0);
    }

    void selectedListRow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light: accent at alpha 152") << false;
        QTest::newRow("dark: opaque accent") << true;
    }

    void selectedListRow()
    {
        QFETCH(bool, dark);
        // The palette is declared before the list, so it is destroyed after the list it is
        // attached to.
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        QListWidget list;
        MPalettePointer::attach(&palette, &list);
        list.setPalette(palette.palette());
        list.addItems({QStringLiteral("First"), QStringLiteral("Second")});
        list.resize(200, 100);
        list.setCurrentRow(0);
        // Grabbing the whole view lays its items out first.
        const QImage image = list.grab().toImage();
        // visualItemRect answers in viewport coordinates, but the image shows the whole list with
        // its frame, so each rectangle is shifted by the viewport's position in the list.
        const QPoint offset = list.viewport()->mapTo(&list, QPoint(0, 0));
        const QRect row = list.visualItemRect(list.item(0)).translated(offset);
        // In the light palette the accent covers the base at 152 / 255, about 60 %. Over a base
        // channel of 255, an accent channel of 0 would come out near 103. In the dark palette the
        // accent is used as it is.
        QColor accent = palette.accent();
        if (!dark)
            accent.setAlpha(152);
        const QColor expected =
            ColorUtil::blend({list.viewport()->palette().color(QPalette::Base), accent});
        // Left of the text: the row's panel.
        const QColor pixel = image.pixelColor(row.left() + 1, row.center().y());
        QVERIFY2(near(pixel, expected), qPrintable(hex(pixel) + " " + hex(expected)));
        // The second row is not selected.
        const QRect second = list.visualItemRect(list.item(1)).translated(offset);
        // Without this check, a list painted in the accent colour all over would pass too.
        QVERIFY(!near(image.pixelColor(second.left() + 1, second.center().y()), expected));
    }

    // The same tree is drawn twice, first with the application style and then with a plain Fusion
    // style, and the selected row must look alike in both. The special row panel checked in
    // selectedListRow is thus kept out of trees.
    void treeRowKeepsTheBaseLook()
    {
        // setStyle on a widget does not take ownership, so this pointer keeps the style alive
        // until after the trees in the loop are gone.
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(base);
        QImage images[2];
        for (int i = 0; i < 2; ++i) {
            QTreeWidget tree;
            if (i == 1)
                tree.setStyle(base.get());
            tree.setHeaderHidden(true);
            tree.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Row")}));
            tree.resize(200, 60);
            tree.setCurrentItem(tree.topLevelItem(0));
            images[i] = tree.viewport()->grab().toImage();
        }
        // This point lies in the selected first row, well to the right of the short text, so it
        // shows the row's background and not a glyph.
        const QPoint inRow(150, 8);
        QVERIFY2(
            near(images[0].pixelColor(inRow), images[1].pixelColor(inRow)),
            qPrintable(hex(images[0].pixelColor(inRow)) + " " + hex(images[1].pixelColor(inRow))));
    }

    void sliderWithoutTicks_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("blue");
        QTest::newRow("at 0 no blue part") << 0 << false;
        QTest::newRow("at 100 blue up to the handle") << 100 << true;
    }

    void sliderWithoutTicks()
    {
        QFETCH(int, value);
        QFETCH(bool, blue);
        QSlider slider(Qt::Horizontal);
        // The range must come first: a new slider runs from 0 to 99, and a value of 100 set before
        // this line would be cut to 99.
        slider.setRange(0, 100);
        slider.setValue(value);
        const QImage image = grabSlider(&slider);
        const QRect filled = boundsWhere(image, isBlue);
        // At the minimum the handle sits at the groove's start and leaves no filled part, so the
        // checks of its extent below do not apply.
        if (!blue) {
            QVERIFY(filled.isNull());
            return;
        }
        // From the groove's left end (2 px in) to under the handle (179..199).
        QVERIFY2(
            filled.left() <= 3 && filled.right() >= 178,
            qPrintable(QString::number(filled.left()) + "," + QString::number(filled.right())));
        const QColor middle = image.pixelColor(100, 10);
        QVERIFY2(near(middle, QColor(0x1B, 0x85, 0xFB), 8) ||
                     near(middle, QColor(0x19, 0x7F, 0xF1), 8),
                 qPrintable(hex(middle)));
        // The handle is white in its middle.
        QVERIFY(near(image.pixelColor(189, 10), Qt::white));
    }

    void sliderTicks_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("ticks");
        // From 0 to 100 in steps of 10 there are 100 / 10 + 1 = 11 ticks. At value 5 the handle
        // stands between the first two ticks and hides neither.
        QTest::newRow("every 10, at 5") << 10 << 5 << 11;
        QTest::newRow("every 10, at 100") << 10 << 100 << 10; // the handle covers the end tick
        QTest::newRow("interval 0: the ends only") << 0 << 5 << 2;
    }

    void sliderTicks()
    {
        QFETCH(int, interval);
        QFETCH(int, value);
        QFETCH(int, ticks);
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(interval);
        slider.setValue(value);
        const QImage image = grabSlider(&slider);
        // With ticks shown the groove has no blue part at any of these values, not even at 100,
        // unlike in sliderWithoutTicks.
        QVERIFY(boundsWhere(image, isBlue).isNull());
        // Just above the groove (8..11): the ticks reach 6..14.
        QCOMPARE(runsInRow(image, 7, isTick), ticks);
    }

    void sliderHandleColours_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("white") << false << true << QColor(Qt::white);
        QTest::newRow("pressed") << true << true << QColor(0xF0, 0xF0, 0xF0);
        QTest::newRow("disabled") << false << false
                                  << ColorUtil::disabledColor(QColor(Qt::white), false);
    }

    // The slider is drawn from an option instead of being grabbed, so that the pressed look can be
    // set without sending mouse events.
    void sliderHandleColours()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(QColor, fill);
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(50);
        slider.setEnabled(enabled);
        slider.resize(200, 21);
        // Taken after the value, size and enabled state are set, because the option copies them; a
        // disabled slider reaches the style this way.
        QStyleOptionSlider option = sliderOption(slider);
        if (pressed) {
            // Both settings are made: the active sub-control names the handle as the part in use,
            // and the sunken state says that it is pressed.
            option.activeSubControls = QStyle::SC_SliderHandle;
            option.state |= QStyle::State_Sunken;
        }
        const QImage image = painted(QSize(200, 21), [&](QPainter* painter) {
            QApplication::style()->drawComplexControl(QStyle::CC_Slider, &option, painter, &slider);
        });
        // The style is asked for the handle with the same option that was drawn, so the sampled
        // centre follows the handle wherever the value of 50 puts it.
        const QRect handle = QApplication::style()->subControlRect(
            QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        QVERIFY2(near(image.pixelColor(handle.center()), fill),
                 qPrintable(hex(image.pixelColor(handle.center()))));
        // At 50 half of the groove would be filled, so this shows that the filled part loses its
        // blue when the slider is disabled.
        if (!enabled)
            QVERIFY(boundsWhere(image, isBlue).isNull());
    }

    // A plain complex option carries no range, value or tick data. Given one for a slider, the
    // style must leave the canvas fully transparent instead of reading fields that are not there.
    void sliderWithAnotherOptionDrawsNothing()
    {
        QStyleOptionComplex option;
        option.rect = QRect(0, 0, 200, 21);
        option.state = QStyle::State_Enabled;
        const QImage image = painted(QSize(200, 21), [&](QPainter* painter) {
            QApplication::style()->drawComplexControl(QStyle::CC_Slider, &option, painter, nullptr);
        });
        QVERIFY(boundsWhere(image, [](const QColor& c) { return c.alpha() > 0; }).isNull());
    }

    void ticksCloserThanAPixelFormABand()
    {
        // A million ticks closer than a pixel: drawn as the pixels they cover,
        // not as a million lines.
        QSlider slider(Qt::Horizontal);
        // Over at most 200 columns this makes 5000 or more ticks for each pixel. The value stays
        // at 0, which keeps the handle at the left end and the rest of row 7 free for the band.
        slider.setRange(0, 1000000);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(1);
        const QImage image = grabSlider(&slider);
        // Past the handle at the left, the band runs unbroken to the right end.
        for (int x = 12; x <= 196; ++x)
            QVERIFY2(isTick(image.pixelColor(x, 7)), qPrintable(QString::number(x)));
        // The band must stop short of the widget's edge, at the last tick, and not simply fill the
        // row.
        QVERIFY(!isTick(image.pixelColor(199, 7)));
    }
};

QTEST_MAIN(MStyleIndicatorDrawersTest)
#include "tst_mstyle_indicator_drawers.moc"
