#pragma once

#include "options_widget/options_page.h"

class MButton;
class MCheckBox;
class PaletteConfig;

namespace palette_settings_impl {
class DisplayModeSettingsGroupBox;
} // namespace palette_settings_impl

// The "Palette" page: light, dark or the system's mode, and per mode the
// tint with its saturation and lightness changes. Edits the profile's
// PaletteConfig, or the application-wide one where the profile has none.
class PaletteOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit PaletteOptionsPage(OptionsWidget* optionsWidget);
    ~PaletteOptionsPage() override;

    void load() override;
    void save() override;

    // Both groups take the section's tints, saturations and lightnesses.
    void setModeGroups(const PaletteConfig& config);

    MCheckBox* lightModeCheckBox() const { return m_lightModeCheckBox; }
    MCheckBox* darkModeCheckBox() const { return m_darkModeCheckBox; }
    MCheckBox* systemModeCheckBox() const { return m_systemModeCheckBox; }
    palette_settings_impl::DisplayModeSettingsGroupBox* lightModeGroup() const
    {
        return m_lightModeGroup;
    }
    palette_settings_impl::DisplayModeSettingsGroupBox* darkModeGroup() const
    {
        return m_darkModeGroup;
    }
    MButton* defaultColorButton() const { return m_defaultColorButton; }

private:
    const PaletteConfig& section() const;
    void store(const PaletteConfig& config);

    MCheckBox* m_lightModeCheckBox;
    MCheckBox* m_darkModeCheckBox;
    MCheckBox* m_systemModeCheckBox;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_lightModeGroup;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_darkModeGroup;
    MButton* m_defaultColorButton;
};
