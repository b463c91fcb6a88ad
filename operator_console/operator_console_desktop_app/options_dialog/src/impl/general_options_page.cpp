/*
 * Edits settings kept in two places: the launch with the session in the application-wide
 * CommonConfig, everything else in the GeneralConfig of the edited profile. load() fills the
 * controls from both, and save() writes both back, the common part first, so that part works
 * without a profile too. The session's autostart entry is changed only by save(), through the
 * setter held in m_setAutostartEnabled. The minutes field is the one control that depends on
 * another, and adjustControls() keeps it in step.
 */
#include "impl/general_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "application_config.h"
#include "common_config.h"
#include "general_config.h"
#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"
#include "profile.h"
#include "startup_manager/startup_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace options_dialog_impl {

namespace {

// The autostart entry is an XDG entry of the user's session.
const char kOperatingSystemName[] = "Linux";

// These limits serve both the spin box and the clamping in load(), which must agree. A stored 0 is
// shown as 1 and 5000 as 999, and the next save() writes the bounded number back.
const int kMinInactiveMinutes = 1;
const int kMaxInactiveMinutes = 999;

} // namespace

// An empty setter is replaced by the StartupManager's here, because save() calls it without a
// check and calling an empty std::function throws.
GeneralOptionsPage::GeneralOptionsPage(OptionsWidget* optionsWidget,
                                       AutostartSetter setAutostartEnabled)
    : OptionsPage(optionsWidget, nullptr)
    , m_setAutostartEnabled(setAutostartEnabled
                                ? std::move(setAutostartEnabled)
                                : AutostartSetter(&StartupManager::setAutostartEnabled))
{
    // The wording for use inside a sentence, put into the four labels below that mention the tray.
    const QString trayName = OptionsDialogTexts::systemTrayInSentence();
    m_launchWhenOsStarts = new MCheckBox(
        OptionsDialogTexts::launchConsoleWhenOsStarts().arg(QLatin1String(kOperatingSystemName)),
        this);
    // Its label names the profile and is set by every load.
    m_autostart = new MCheckBox(this);
    m_autologin = new MCheckBox(OptionsDialogTexts::autoLoginWhenMainWindowOpens(), this);
    m_hideInSysTray =
        new MCheckBox(OptionsDialogTexts::hideMainWindowIntoOnStart().arg(trayName), this);
    m_showAwayWhenInactive = new MCheckBox(OptionsDialogTexts::showAwayWhenInactiveFor(), this);
    m_showAwayWhenInactiveMin = new MSpinBox(this);
    m_showAwayWhenInactiveMin->setRange(kMinInactiveMinutes, kMaxInactiveMinutes);
    m_showAwayWhenLogin = new MCheckBox(OptionsDialogTexts::showAwayWhenLogin(), this);
    m_showNumberOfVisitors =
        new MCheckBox(OptionsDialogTexts::showNumberOfVisitorsInIcon().arg(trayName), this);
    m_showAwayWhenScreenSaver =
        new MCheckBox(OptionsDialogTexts::showAwayWhenScreensaverActive(), this);
    m_hideWhenMinimized =
        new MCheckBox(OptionsDialogTexts::hideConsoleToOnMinimize().arg(trayName), this);
    m_hideWhenClose = new MCheckBox(OptionsDialogTexts::hideConsoleToOnClose().arg(trayName), this);
    m_showAwayWhenSystemIsLocked =
        new MCheckBox(OptionsDialogTexts::showAwayWhenComputerLocked(), this);
    // Never offered; loading and saving it keeps the stored choice.
    m_showAwayWhenSystemIsLocked->hide();

    setIcon(OptionsDialogIcons::instance().general);
    setTitle(OptionsDialogTexts::general());
    setConfigSectionClassName(GeneralConfig::staticConfigSectionClassName());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(new MLabel(OptionsDialogTexts::commonSettingsForAllProfiles(), this));

    layout->addWidget(OptionGroup::createHolding(
        OptionsDialogTexts::startup(),
        {m_launchWhenOsStarts, m_autostart, m_autologin, m_hideInSysTray}, this));

    MGroupBox* statusGroup = OptionGroup::create(OptionsDialogTexts::myStatus(), this);
    auto* statusLayout = new QVBoxLayout;
    OptionGroup::setLayout(statusGroup, statusLayout, dpi);
    auto* inactiveRow = new QHBoxLayout;
    inactiveRow->addWidget(m_showAwayWhenInactive);
    inactiveRow->addWidget(m_showAwayWhenInactiveMin);
    // Created without a parent; Qt gives it one when the row becomes part of the group's layout.
    inactiveRow->addWidget(new QLabel(OptionsDialogTexts::minutes()));
    inactiveRow->addStretch();
    statusLayout->addLayout(inactiveRow);
    // The hidden check box is laid out with the others but leaves no gap, since Qt layouts skip
    // hidden widgets.
    for (MCheckBox* box :
         {m_showAwayWhenLogin, m_showAwayWhenScreenSaver, m_showAwayWhenSystemIsLocked})
        statusLayout->addWidget(box);
    layout->addWidget(statusGroup);

    layout->addWidget(OptionGroup::createHolding(
        OptionsDialogTexts::systemTray(),
        {m_hideWhenMinimized, m_hideWhenClose, m_showNumberOfVisitors}, this));
    layout->addStretch();

    // Names all twelve controls, the hidden one included. A control added to the page belongs in
    // this list as well as in load() and save().
    watchControls({m_launchWhenOsStarts, m_autostart, m_autologin, m_hideInSysTray,
                   m_showAwayWhenInactive, m_showAwayWhenInactiveMin, m_showAwayWhenLogin,
                   m_showNumberOfVisitors, m_showAwayWhenScreenSaver, m_hideWhenMinimized,
                   m_hideWhenClose, m_showAwayWhenSystemIsLocked});
}

GeneralOptionsPage::~GeneralOptionsPage() = default;

// Only the enabled state changes. The number stays in the field and is saved even while the
// automatic Away is off, so it is there when the option is ticked again.
void GeneralOptionsPage::adjustControls()
{
    m_showAwayWhenInactiveMin->setEnabled(m_showAwayWhenInactive->isChecked());
}

void GeneralOptionsPage::load()
{
    // May be null. The label then gets an empty name, and only the launch choice is loaded.
    Profile* editedProfile = profile();
    // Rebuilt on every load, so a renamed profile shows its new name.
    auto* label = new MLabel(OptionsDialogTexts::openProfileWhenConsoleStarts().arg(
                                 editedProfile ? editedProfile->profileName() : QString()),
                             m_autostart);
    label->setElided(true);
    m_autostart->setLabel(label);

    // The stored choice already governs the autostart entry (the configuration
    // applies it at start), so opening the page writes nothing.
    m_launchWhenOsStarts->setChecked(
        CommonConfig::getFrom(ApplicationConfig::instance()).m_isLaunchWhenOsStartsEnabled);

    // Without a profile the remaining check boxes keep their state, and the minutes field is still
    // matched to its check box.
    if (!editedProfile) {
        adjustControls();
        return;
    }
    // A reference is enough for reading; save() takes a copy because it changes the values.
    const GeneralConfig& config = GeneralConfig::getFrom(editedProfile);
    m_autostart->setChecked(config.m_bAutostart);
    m_autologin->setChecked(config.m_bAutologin);
    m_hideInSysTray->setChecked(config.m_bHideInSysTray);
    m_showAwayWhenInactive->setChecked(config.m_bShowAwayWhenInactive);
    // Bounded here: the spin box would log a stored value outside its range.
    m_showAwayWhenInactiveMin->setValue(
        std::clamp(config.m_iShowAwayWhenInactiveMin, kMinInactiveMinutes, kMaxInactiveMinutes));
    m_showAwayWhenLogin->setChecked(config.m_bShowAwayWhenLogin);
    m_showNumberOfVisitors->setChecked(config.m_showNumberOfVisitorsInSystemTrayIcon);
    m_showAwayWhenScreenSaver->setChecked(config.m_showAwayWhenScreenSaverIsActive);
    m_hideWhenMinimized->setChecked(config.m_bHideWhenMinimized);
    m_hideWhenClose->setChecked(config.m_bHideWhenClose);
    m_showAwayWhenSystemIsLocked->setChecked(config.m_showAwayWhenSystemIsLocked);
    // Comes after the check boxes are set, because it reads the one for inactivity.
    adjustControls();
}

// Expects load() to have run for the same profile. Until then the controls hold only their initial
// state, and saving would write that over the stored choices, including the one behind the hidden
// check box.
void GeneralOptionsPage::save()
{
    ApplicationConfig* applicationConfig = ApplicationConfig::instance();
    // Read, changed in one field and written back, so the other values of the common section are
    // carried over.
    CommonConfig common = CommonConfig::getFrom(applicationConfig);
    common.m_isLaunchWhenOsStartsEnabled = m_launchWhenOsStarts->isChecked();
    common.saveTo(applicationConfig);
    // The entry follows the stored choice at once.
    m_setAutostartEnabled(common.m_isLaunchWhenOsStartsEnabled);

    // From here on the settings belong to the profile. Without one the method ends, with the
    // launch choice already stored and applied.
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // A copy of the stored section: keys other components write (the folder
    // last chosen for sending files) keep their values.
    GeneralConfig config = GeneralConfig::getFrom(editedProfile);
    config.m_bAutostart = m_autostart->isChecked();
    config.m_bAutologin = m_autologin->isChecked();
    config.m_bHideInSysTray = m_hideInSysTray->isChecked();
    config.m_bShowAwayWhenInactive = m_showAwayWhenInactive->isChecked();
    // Always within 1 to 999, as the spin box accepts nothing else.
    config.m_iShowAwayWhenInactiveMin = m_showAwayWhenInactiveMin->value();
    config.m_bShowAwayWhenLogin = m_showAwayWhenLogin->isChecked();
    config.m_showNumberOfVisitorsInSystemTrayIcon = m_showNumberOfVisitors->isChecked();
    config.m_showAwayWhenScreenSaverIsActive = m_showAwayWhenScreenSaver->isChecked();
    config.m_bHideWhenMinimized = m_hideWhenMinimized->isChecked();
    config.m_bHideWhenClose = m_hideWhenClose->isChecked();
    // The operator cannot change this box, so it hands back what load() put into it.
    config.m_showAwayWhenSystemIsLocked = m_showAwayWhenSystemIsLocked->isChecked();
    // The assignments above touch only the local copy; the profile gets them all together in this
    // call.
    config.saveTo(editedProfile);
}

} // namespace options_dialog_impl
