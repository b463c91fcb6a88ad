#pragma once

#include "options_widget/options_page.h"

#include <functional>

class MCheckBox;
class MSpinBox;

namespace options_dialog_impl {

// The "General" page: start-up, automatic Away and system tray behaviour of
// the profile, and the application-wide launch with the user's session.
// Saving stores the common section, then applies its autostart choice, then
// stores the profile's section.
class GeneralOptionsPage : public OptionsPage
{
public:
    // Applies the launch choice to the session's autostart entry.
    using AutostartSetter = std::function<void(bool enabled)>;

    explicit GeneralOptionsPage(OptionsWidget* optionsWidget,
                                AutostartSetter setAutostartEnabled = {});
    ~GeneralOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    MCheckBox* launchWhenOsStartsCheckBox() const { return m_launchWhenOsStarts; }
    MCheckBox* autostartCheckBox() const { return m_autostart; }
    MCheckBox* autologinCheckBox() const { return m_autologin; }
    MCheckBox* hideInSysTrayCheckBox() const { return m_hideInSysTray; }
    MCheckBox* showAwayWhenInactiveCheckBox() const { return m_showAwayWhenInactive; }
    MSpinBox* showAwayWhenInactiveMinSpinBox() const { return m_showAwayWhenInactiveMin; }
    MCheckBox* showAwayWhenLoginCheckBox() const { return m_showAwayWhenLogin; }
    MCheckBox* showNumberOfVisitorsCheckBox() const { return m_showNumberOfVisitors; }
    MCheckBox* showAwayWhenScreenSaverCheckBox() const { return m_showAwayWhenScreenSaver; }
    MCheckBox* hideWhenMinimizedCheckBox() const { return m_hideWhenMinimized; }
    MCheckBox* hideWhenCloseCheckBox() const { return m_hideWhenClose; }
    MCheckBox* showAwayWhenSystemIsLockedCheckBox() const { return m_showAwayWhenSystemIsLocked; }

private:
    AutostartSetter m_setAutostartEnabled;
    MCheckBox* m_launchWhenOsStarts;
    MCheckBox* m_autostart;
    MCheckBox* m_autologin;
    MCheckBox* m_hideInSysTray;
    MCheckBox* m_showAwayWhenInactive;
    MSpinBox* m_showAwayWhenInactiveMin;
    MCheckBox* m_showAwayWhenLogin;
    MCheckBox* m_showNumberOfVisitors;
    MCheckBox* m_showAwayWhenScreenSaver;
    MCheckBox* m_hideWhenMinimized;
    MCheckBox* m_hideWhenClose;
    MCheckBox* m_showAwayWhenSystemIsLocked;
};

} // namespace options_dialog_impl
