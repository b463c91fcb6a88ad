/*
 * Checks a settings box that combines a row of tint swatches with saturation and lightness
 * sliders, and the icon of its page. Tints are set and read back by colour, and slider values are
 * followed through to the colour the swatches show. The width test needs other DPI settings, so it
 * runs itself again in child processes.
 */
#include "child_test_run.h"
#include "color_picker/color_picker_button.h"
#include "impl/predefined_tint_colors.h"
#include "palette_settings/impl/display_mode_settings_group_box.h"
#include "palette_settings/impl/palette_settings_icon.h"

#include "graphics/image_util.h"
#include "icons/svg_icon.h"

#include <QImage>

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

using palette_settings_impl::DisplayModeSettingsGroupBox;

class DisplayModeSettingsGroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void offersTheEightTints()
    {
        DisplayModeSettingsGroupBox box(QStringLiteral("Light Mode Settings"));
        QList<QColor> colours;
        for (const ColorPickerButton* button : box.colorButtons())
            colours.append(button->color());
        // Compares the order too, because the other tests pick tints by their position in this
        // list.
        QCOMPARE(colours, widget_kit_impl::predefinedTintColors());
        QCOMPARE(colours.size(), 8);
        QCOMPARE(box.tintColor(), QColor(0x0a73ff)); // nothing checked: the first
        QCOMPARE(box.saturation(), -50);
        QCOMPARE(box.lightness(), 0);
    }

    void tintIsChosenByExactColour()
    {
        DisplayModeSettingsGroupBox box(QStringLiteral("Dark Mode Settings"));
        const QColor third = widget_kit_impl::predefinedTintColors().at(2);
        box.setTintColor(third);
        QCOMPARE(box.tintColor(), third);
        // The match is exact: a colour that no swatch has is not rounded to the nearest one but
        // ignored.
        box.setTintColor(QColor(0x123456)); // no such swatch: stays
        QCOMPARE(box.tintColor(), third);
        box.setTintColor(widget_kit_impl::predefinedTintColors().at(5));
        int checked = 0;
        for (const ColorPickerButton* button : box.colorButtons())
            checked += button->isChecked() ? 1 : 0;
        // Several tints were chosen in turn, yet the last one alone is checked.
        QCOMPARE(checked, 1);
    }

    void slidersClampAndRecolourOnlyTheirBox()
    {
        DisplayModeSettingsGroupBox light(QStringLiteral("Light"));
        DisplayModeSettingsGroupBox dark(QStringLiteral("Dark"));
        QSignalSpy changed(&dark, &DisplayModeSettingsGroupBox::changed);
        dark.setSaturation(-120);
        // -120 is below the slider's range and ends at its lower limit of -100.
        QCOMPARE(dark.saturation(), -100);
        dark.setLightness(30);
        // One signal for each of the two setters.
        QCOMPARE(changed.count(), 2);
        const ColorPickerButton* darkSwatch = dark.colorButtons().first();
        // A swatch of its own with the same shifts gives the expected shade, so no colour value
        // has to be written down here.
        ColorPickerButton expected(darkSwatch->color());
        expected.setSaturation(-100);
        expected.setLightness(30);
        QCOMPARE(darkSwatch->shownColor(), expected.shownColor());
        QVERIFY(darkSwatch->shownColor() != darkSwatch->color());
        // The untouched box still shows its plain tint, although its saturation starts at -50: the
        // swatches are recoloured when a slider changes.
        QCOMPARE(light.colorButtons().first()->shownColor(), light.colorButtons().first()->color());
    }

    void pageIconIsADrawing()
    {
        const SvgIcon& icon = palette_settings_impl::paletteSettingsIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.toImage(QSize(128, 128), Qt::KeepAspectRatio);
        // Leaves the picture in the working directory for viewing.
        QVERIFY(image.save(QStringLiteral("palette_settings_icon.png")));
        // An icon that isn't null could still render to nothing, so some visible content is
        // required.
        QVERIFY(!ImageUtil::contentRect(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                     .isNull());
    }

    void minimumWidthFollowsTheDpi()
    {
        // The child runs this same function and must return here, or it would start children of
        // its own. The expected width arrives through the environment; if it were missing it would
        // read as 0 and the comparison would fail.
        if (isChildTestRun()) {
            DisplayModeSettingsGroupBox box(QStringLiteral("Light"));
            QCOMPARE(box.minimumSizeHint().width(),
                     qEnvironmentVariableIntValue("QM_EXPECTED_WIDTH"));
            return;
        }
        // The width grows with the DPI: 300 * 144 / 96 = 450. Qt reads these variables when the
        // application starts, so each value needs a new process.
        for (const auto& [dpi, width] : {std::pair{96, 300}, std::pair{144, 450}}) {
            const ChildTestRun run = runTestFunctionInChild(
                QStringLiteral("minimumWidthFollowsTheDpi"),
                {{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0")},
                 {QStringLiteral("QT_FONT_DPI"), QString::number(dpi)},
                 {QStringLiteral("QM_EXPECTED_WIDTH"), QString::number(width)}});
            // Shows the child's output on failure, since its own messages would otherwise be lost.
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        }
    }
};

QTEST_MAIN(DisplayModeSettingsGroupBoxTest)
#include "tst_display_mode_settings_group_box.moc"
