/*
 * Mirrors the profile's dark-mode flag as a check mark and writes it back when the action is
 * triggered. The save returns through profileUpdated to updateChecked(), whose setChecked() does
 * not emit triggered, so no second save follows.
 */
#include "impl/toggle_dark_mode_action.h"

#include "core_actions_texts.h"

#include "palette_settings/palette_config.h"
#include "profile.h"

namespace core_actions_impl {

ToggleDarkModeAction::ToggleDarkModeAction(Profile* profile, QObject* parent)
    : QAction(CoreActionsTexts::darkMode(), parent)
    , m_profile(profile)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, &ToggleDarkModeAction::onTriggered);
    // Any section's change: the palette's may come with others.
    connect(profile, &Profile::profileUpdated, this, &ToggleDarkModeAction::updateChecked);
    updateChecked();
}

void ToggleDarkModeAction::updateChecked()
{
    setChecked(PaletteConfig::getFrom(m_profile).m_isDarkMode);
}

void ToggleDarkModeAction::onTriggered(bool checked)
{
    // The stored section is copied, changed and saved whole, so its other values are kept.
    PaletteConfig config = PaletteConfig::getFrom(m_profile);
    config.setUseSystemMode(false);
    config.m_isDarkMode = checked;
    config.saveTo(m_profile);
}

} // namespace core_actions_impl
