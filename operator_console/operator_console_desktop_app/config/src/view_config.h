#pragma once

#include "config_section.h"

// Per profile: menu bar, status bar, side bar and split mode of the main window.
class ViewConfig : public ProfileConfigSection<ViewConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    ViewConfig();

    // Whether the platform always shows a menu bar; such a menu bar cannot be hidden.
    static bool isMenuBarAlwaysVisible();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const ViewConfig&) const = default;

    bool m_isMenuBarVisible;
    bool m_isStatusBarVisible;
    bool m_isSideBarVisible;
    bool m_isSplitModeEnabled;
};
