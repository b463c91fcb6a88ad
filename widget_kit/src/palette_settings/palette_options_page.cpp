/*
 * Shows the palette section on an options page and writes it back. load() fills the controls from
 * the section in force and save() builds a new section from the controls; section() and store()
 * apply the same test, so a change goes back to where it was read from. Between the two calls the
 * edits live only in the controls, and the page is told of them through onOptionChanged().
 */
#include "palette_settings/palette_options_page.h"

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "palette_settings/impl/display_mode_settings_group_box.h"
#include "palette_settings/impl/palette_settings_icon.h"
#include "palette_settings/palette_config.h"
#include "palette_settings/palette_settings_texts.h"
#include "system_theme/system_theme_watcher.h"

#include "application_config.h"
#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "profile.h"

#include <QVBoxLayout>

using palette_settings_impl::DisplayModeSettingsGroupBox;

// The check boxes start as children of the page and move into the display mode box below; the two
// groups and the button stay direct children of the page.
PaletteOptionsPage::PaletteOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_lightModeCheckBox(
          new MCheckBox(MCheckBox::RadioButtonMode, PaletteSettingsTexts::lightMode(), this))
    , m_darkModeCheckBox(
          new MCheckBox(MCheckBox::RadioButtonMode, PaletteSettingsTexts::darkMode(), this))
    , m_systemModeCheckBox(
          new MCheckBox(MCheckBox::RadioButtonMode, PaletteSettingsTexts::useSystemSetting(), this))
    , m_lightModeGroup(
          new DisplayModeSettingsGroupBox(PaletteSettingsTexts::lightModeSettings(), this))
    , m_darkModeGroup(
          new DisplayModeSettingsGroupBox(PaletteSettingsTexts::darkModeSettings(), this))
    , m_defaultColorButton(new MButton(PaletteSettingsTexts::defaultColor(), this))
{
    m_defaultColorButton->setButtonStyle(MButtonStyleBase::defaultStyle());

    setIcon(palette_settings_impl::paletteSettingsIcon());
    setTitle(PaletteSettingsTexts::palette());
    setConfigSectionClassName(PaletteConfig::staticConfigSectionClassName());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(20));

    // The choices are siblings inside this box, so they act as one radio group.
    auto* displayModeBox = new MGroupBox(PaletteSettingsTexts::displayMode(), this);
    auto* displayModeLayout = new QVBoxLayout(displayModeBox);
    displayModeLayout->setContentsMargins(dpi.scaled(QMargins(0, 4, 0, 0)));
    for (MCheckBox* choice : {m_lightModeCheckBox, m_darkModeCheckBox, m_systemModeCheckBox}) {
        choice->setParent(displayModeBox);
        displayModeLayout->addWidget(choice);
    }
    // Hidden where the system theme cannot be read. load() does not check it then either, because
    // followsSystemTheme() is false in that case.
    m_systemModeCheckBox->setVisible(SystemThemeWatcher::isSupported());

    layout->addWidget(displayModeBox);
    layout->addWidget(m_lightModeGroup);
    layout->addWidget(m_darkModeGroup);
    layout->addWidget(m_defaultColorButton, 0, Qt::AlignLeft);

    // A default-constructed section supplies the default tints, saturations and lightnesses. The
    // display mode choice stays as it is, and nothing is stored until save().
    connect(m_defaultColorButton, &QPushButton::clicked, this,
            [this] { setModeGroups(PaletteConfig()); });
    watchControls({m_lightModeCheckBox, m_darkModeCheckBox, m_systemModeCheckBox});
    connect(m_lightModeGroup, &DisplayModeSettingsGroupBox::changed, this,
            &PaletteOptionsPage::onOptionChanged);
    connect(m_darkModeGroup, &DisplayModeSettingsGroupBox::changed, this,
            &PaletteOptionsPage::onOptionChanged);
}

PaletteOptionsPage::~PaletteOptionsPage() = default;

namespace {

// The profile's palette where it has one; else the application-wide one.
bool hasPaletteSection(const Profile* profile)
{
    // A null profile counts as having no section, which sends both reading and writing to the
    // application-wide configuration.
    return profile &&
           profile->configSections().findByClassName(PaletteConfig::staticConfigSectionClassName());
}

} // namespace

// Returns a reference into the configuration, so save() copies it before changing anything.
const PaletteConfig& PaletteOptionsPage::section() const
{
    if (const Profile* editedProfile = profile(); hasPaletteSection(editedProfile))
        return PaletteConfig::getFrom(editedProfile);
    return PaletteConfig::getFrom(ApplicationConfig::instance());
}

void PaletteOptionsPage::store(const PaletteConfig& config)
{
    // A profile without a palette section does not gain one here; the edit changes the
    // application-wide section instead.
    if (Profile* editedProfile = profile(); hasPaletteSection(editedProfile))
        config.saveTo(editedProfile);
    else
        config.saveTo(ApplicationConfig::instance());
}

void PaletteOptionsPage::load()
{
    const PaletteConfig& config = section();
    // Where the system theme cannot be followed its choice is hidden; one of
    // the visible choices shows the mode in use instead.
    if (config.followsSystemTheme())
        m_systemModeCheckBox->setChecked(true);
    else if (config.m_isDarkMode)
        m_darkModeCheckBox->setChecked(true);
    else
        m_lightModeCheckBox->setChecked(true);
    // Sets both groups whichever mode is chosen, since the section keeps separate values for light
    // and dark.
    setModeGroups(config);
    adjustControls();
}

void PaletteOptionsPage::save()
{
    PaletteConfig config = section();
    // Must come before the dark flag is worked out: the setter may refuse the system mode, and the
    // next statement relies on what was accepted.
    config.setUseSystemMode(m_systemModeCheckBox->isChecked());
    // With the system mode on, the flag takes the theme of the moment. Otherwise the dark box
    // alone decides: checked gives dark, and unchecked gives light without asking the light box.
    config.m_isDarkMode = config.m_useSystemMode ? SystemThemeWatcher::instance()->darkTheme()
                                                 : m_darkModeCheckBox->isChecked();
    config.m_tintColorLight = m_lightModeGroup->tintColor();
    config.m_saturationLight = m_lightModeGroup->saturation();
    config.m_lightnessLight = m_lightModeGroup->lightness();
    config.m_tintColorDark = m_darkModeGroup->tintColor();
    config.m_saturationDark = m_darkModeGroup->saturation();
    config.m_lightnessDark = m_darkModeGroup->lightness();
    store(config);
}

// Used by load() with the current section and by the default button with a fresh one. Each value
// that differs from the control's makes its group emit changed(), so one call can notify the page
// several times.
void PaletteOptionsPage::setModeGroups(const PaletteConfig& config)
{
    m_lightModeGroup->setTintColor(config.m_tintColorLight);
    m_lightModeGroup->setSaturation(config.m_saturationLight);
    m_lightModeGroup->setLightness(config.m_lightnessLight);
    m_darkModeGroup->setTintColor(config.m_tintColorDark);
    m_darkModeGroup->setSaturation(config.m_saturationDark);
    m_darkModeGroup->setLightness(config.m_lightnessDark);
}
