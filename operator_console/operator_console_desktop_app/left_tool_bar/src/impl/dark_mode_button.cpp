/*
 * Offers the theme that is not in use: a sun while dark, a crescent while light. A click only
 * writes the flipped setting to the profile; the button's look follows from profileUpdated, so a
 * change made elsewhere shows here too.
 */
#include "impl/dark_mode_button.h"

#include "impl/left_tool_bar_button_style.h"
#include "left_tool_bar_texts.h"

#include "palette_settings/palette_config.h"
#include "profile.h"
#include "profile_updated_event.h"

#include "icons/glyphs.h"

namespace left_tool_bar_impl {

DarkModeButton::DarkModeButton(Profile* profile, QWidget* parent)
    : MButton(parent)
    , m_profile(profile)
{
    setButtonStyle(LeftToolBarButtonStyle::defaultStyle());
    updateLook();
    connect(profile, &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        // Other profile changes leave the icon and tool tip alone.
        if (PaletteConfig::getFrom(event.oldConfigSections()).m_isDarkMode !=
            PaletteConfig::getFrom(event.newConfigSections()).m_isDarkMode)
            updateLook();
    });
    connect(this, &MButton::clicked, this, &DarkModeButton::toggle);
}

void DarkModeButton::updateLook()
{
    if (PaletteConfig::getFrom(m_profile).m_isDarkMode) {
        setToolTip(LeftToolBarTexts::lightMode());
        setIcon(Glyphs::sun());
    } else {
        setToolTip(LeftToolBarTexts::darkMode());
        setIcon(Glyphs::crescent());
    }
}

void DarkModeButton::toggle()
{
    PaletteConfig config = PaletteConfig::getFrom(m_profile);
    // A choice made by hand ends following the system. The flip below reads the flag as it stands
    // after this call.
    config.setUseSystemMode(false);
    config.m_isDarkMode = !config.m_isDarkMode;
    config.saveTo(m_profile);
}

} // namespace left_tool_bar_impl
