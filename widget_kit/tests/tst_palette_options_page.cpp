/*
 * Drives the palette options page against a real profile and checks that controls and stored
 * section agree. A case chooses the fake system theme, writes a PaletteConfig to the profile,
 * opens the page, works its controls, saves and reads the section back. That order matters,
 * because the config and the page both depend on the current watcher and the page shows what is
 * stored when it opens. One application config and profile serve the whole run, while the widget
 * and watcher are replaced for each case.
 */
#include "fake_system_theme_backend.h"

#include "color_picker/color_picker_button.h"
#include "impl/predefined_tint_colors.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "options_widget/options_widget.h"
#include "palette_settings/impl/display_mode_settings_group_box.h"
#include "palette_settings/palette_config.h"
#include "palette_settings/palette_options_page.h"
#include "system_theme/system_theme_watcher.h"

#include "application_config.h"
#include "config_sections.h"
#include "profile.h"

#include <QPointer>
#include <QSlider>
#include <QTest>

#include <memory>

using palette_settings_impl::DisplayModeSettingsGroupBox;
using widget_kit_impl::predefinedTintColors;

namespace {

const QColor defaultTint(0x0A, 0x73, 0xFF);

// These are the colours as drawn on the swatches, which shift with the group's sliders, not the
// fixed predefined tints.
QList<QColor> shownColors(const DisplayModeSettingsGroupBox* group)
{
    QList<QColor> colours;
    for (const ColorPickerButton* button : group->colorButtons())
        colours.append(button->shownColor());
    return colours;
}

// The tints are indexes into predefinedTintColors(). Rows are filled by position, so the field
// order matters.
struct RoundTripRow
{
    bool useSystemMode;
    bool isDarkMode;
    int lightTint;
    int darkTint;
    int saturationLight;
    int saturationDark;
    int lightnessLight;
    int lightnessDark;
};

} // namespace

Q_DECLARE_METATYPE(RoundTripRow)

class PaletteOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt derives its settings and data paths from these two names, so they are set before the
        // config is built.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("palette_options_page"));
        m_config = std::make_unique<ApplicationConfig>();
        // The palette section is registered before the profile is created, so the profile is made
        // with it known.
        m_config->registerProfileConfigSections(ConfigSections({new PaletteConfig}));
        m_profile = m_config->getOrCreateProfile(QStringLiteral("Alpha"));
    }

    void cleanup()
    {
        // The page goes before the watcher it may still be using. The QPointer then clears itself,
        // so a case that opens no page finds null here, and deleting null does nothing.
        delete m_widget;
        m_watcher.reset();
    }

    void cleanupTestCase() { m_config.reset(); }

    void allValuesRoundTrip_data()
    {
        QTest::addColumn<RoundTripRow>("row");
        // Together with the next row this covers saturation at -100 and 0 and lightness at -50 and
        // 50.
        QTest::newRow("light mode, low values")
            << RoundTripRow{false, false, 3, 5, -100, -1, -50, 7};
        QTest::newRow("dark mode, high values") << RoundTripRow{false, true, 7, 0, 0, -60, 50, -50};
        // The dark flag has to be true here because the test starts with a dark system, whose
        // state is what gets saved in system mode.
        QTest::newRow("system mode") << RoundTripRow{true, true, 1, 2, -30, -40, 10, -10};
    }

    void allValuesRoundTrip()
    {
        QFETCH(RoundTripRow, row);
        // Comes before the config is filled, since setUseSystemMode(true) has no effect without a
        // supporting watcher.
        start(true, true);
        PaletteConfig config;
        config.setUseSystemMode(row.useSystemMode);
        config.m_isDarkMode = row.isDarkMode;
        config.m_tintColorLight = predefinedTintColors().at(row.lightTint);
        config.m_tintColorDark = predefinedTintColors().at(row.darkTint);
        config.m_saturationLight = row.saturationLight;
        config.m_saturationDark = row.saturationDark;
        config.m_lightnessLight = row.lightnessLight;
        config.m_lightnessDark = row.lightnessDark;
        config.saveTo(m_profile);
        PaletteOptionsPage* page = openPage();

        // Something else overwrites the section; saving the page writes the
        // controls' values back.
        PaletteConfig().saveTo(m_profile);
        page->save();
        QCOMPARE(PaletteConfig::getFrom(m_profile), config);
    }

    void unsupportedSystemThemeHidesTheChoiceAndSavesFalse()
    {
        start(false, true);
        PaletteConfig config;
        // Assigned directly because the setter would leave it false on this unsupported system.
        config.m_useSystemMode = true; // stored by a start that had the portal
        config.m_isDarkMode = false;
        config.saveTo(m_profile);
        PaletteOptionsPage* page = openPage();
        QVERIFY(page->systemModeCheckBox()->isHidden());
        QVERIFY(!page->lightModeCheckBox()->isHidden());
        // The visible choice shows the mode in use.
        QVERIFY(page->lightModeCheckBox()->isChecked());
        page->save();
        // Saving from the page settles on the visible choice and drops the stored system mode,
        // whereas a plain load and save of the section keeps it.
        QVERIFY(!PaletteConfig::getFrom(m_profile).m_useSystemMode);
        QVERIFY(!PaletteConfig::getFrom(m_profile).m_isDarkMode);
    }

    void systemChoiceSavesTheSystemsDarkState_data()
    {
        QTest::addColumn<bool>("systemDark");
        QTest::newRow("system dark") << true;
        QTest::newRow("system light") << false;
    }

    void systemChoiceSavesTheSystemsDarkState()
    {
        QFETCH(bool, systemDark);
        start(true, systemDark);
        PaletteConfig config;
        // The stored flag is the opposite of the system's, so the value saved at the end can only
        // be right if it was taken from the system.
        config.m_isDarkMode = !systemDark;
        config.saveTo(m_profile);
        PaletteOptionsPage* page = openPage();
        QVERIFY(!page->systemModeCheckBox()->isHidden());
        page->systemModeCheckBox()->setChecked(true);
        // The three mode boxes exclude each other, so choosing the system clears both of the
        // others.
        QVERIFY(!page->lightModeCheckBox()->isChecked());
        QVERIFY(!page->darkModeCheckBox()->isChecked());
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        QVERIFY(PaletteConfig::getFrom(m_profile).m_useSystemMode);
        QCOMPARE(PaletteConfig::getFrom(m_profile).m_isDarkMode, systemDark);
    }

    void outOfRangeSaturationIsClamped()
    {
        start(true, false);
        PaletteConfig config;
        config.m_saturationLight = -120;
        config.saveTo(m_profile);
        PaletteOptionsPage* page = openPage();
        // The slider stops at -100, so -120 is shown and then saved as -100.
        QCOMPARE(page->lightModeGroup()->saturationSlider()->value(), -100);
        page->save();
        QCOMPARE(PaletteConfig::getFrom(m_profile).m_saturationLight, -100);
    }

    void defaultColorRestoresTheDefaultsAndMarks()
    {
        start(true, false);
        PaletteConfig config;
        config.m_isDarkMode = false;
        config.m_tintColorLight = predefinedTintColors().at(4);
        config.m_tintColorDark = predefinedTintColors().at(6);
        config.m_saturationLight = -10;
        config.m_saturationDark = -20;
        config.m_lightnessLight = 30;
        config.m_lightnessDark = -30;
        config.saveTo(m_profile);
        PaletteOptionsPage* page = openPage();
        // Filling the controls on opening must not count as an edit.
        QVERIFY(!page->hasUnsavedChanges());

        page->defaultColorButton()->click();
        QVERIFY(page->hasUnsavedChanges());
        for (const DisplayModeSettingsGroupBox* group :
             {page->lightModeGroup(), page->darkModeGroup()}) {
            QCOMPARE(group->tintColor(), defaultTint);
            // The default tint is the first swatch.
            QVERIFY(group->colorButtons().at(0)->isChecked());
            QCOMPARE(group->lightness(), 0);
        }
        QCOMPARE(page->lightModeGroup()->saturation(), -95);
        QCOMPARE(page->darkModeGroup()->saturation(), -85);
        // The button resets colours only: light mode stays chosen although a default config is
        // dark.
        QVERIFY(page->lightModeCheckBox()->isChecked());
    }

    void darkLightnessRecoloursOnlyDarkSwatches()
    {
        start(true, false);
        // Stores nothing first, so the page opens with whatever the profile holds from earlier
        // cases. Comparing before with after makes that harmless as long as the stored dark
        // lightness isn't already 40.
        PaletteOptionsPage* page = openPage();
        const QList<QColor> lightBefore = shownColors(page->lightModeGroup());
        const QList<QColor> darkBefore = shownColors(page->darkModeGroup());
        page->darkModeGroup()->lightnessSlider()->setValue(40);
        QCOMPARE(shownColors(page->lightModeGroup()), lightBefore);
        const QList<QColor> darkAfter = shownColors(page->darkModeGroup());
        for (int i = 0; i < darkAfter.size(); ++i)
            QVERIFY2(darkAfter.at(i) != darkBefore.at(i), qPrintable(QString::number(i)));
        QVERIFY(page->hasUnsavedChanges());
    }

private:
    void start(bool supported, bool dark)
    {
        // The new watcher is built before the assignment frees the old one, so cleanup() must have
        // reset it for the two not to overlap.
        m_watcher = std::make_unique<SystemThemeWatcher>(
            std::make_unique<FakeSystemThemeBackend>(supported, dark));
    }

    // In a wide options widget, loaded.
    PaletteOptionsPage* openPage()
    {
        // The section must already be saved to the profile, since the page is compared with what
        // was stored before this call.
        m_widget = new OptionsWidget(m_profile);
        auto* page = new PaletteOptionsPage(m_widget);
        m_widget->addOptionsPage(page);
        m_widget->resize(900, 700);
        m_widget->show();
        // Delivers the events queued by showing the widget before the test reads any control.
        QCoreApplication::processEvents();
        return page;
    }

    std::unique_ptr<ApplicationConfig> m_config;
    std::unique_ptr<SystemThemeWatcher> m_watcher;
    // A plain pointer obtained from m_config and not deleted here; it isn't used after
    // cleanupTestCase() drops the config.
    Profile* m_profile = nullptr;
    QPointer<OptionsWidget> m_widget;
};

QTEST_MAIN(PaletteOptionsPageTest)
#include "tst_palette_options_page.moc"
