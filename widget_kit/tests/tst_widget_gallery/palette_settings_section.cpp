/*
 * Shows the group box for the display mode in the gallery, with a tint, saturation and lightness
 * set so that its controls are not all at their starting values.
 */
#include "gallery_section.h"

#include "impl/predefined_tint_colors.h"
#include "mgroup_box/m_group_box.h"
#include "palette_settings/impl/display_mode_settings_group_box.h"

#include <QWidget>

namespace {

QWidget* createDisplayModeGroup(QWidget* parent)
{
    auto* box = new palette_settings_impl::DisplayModeSettingsGroupBox(
        QStringLiteral("Dark Mode Settings"), parent);
    // Takes the second predefined colour; at() needs the list to hold two or more.
    box->setTintColor(widget_kit_impl::predefinedTintColors().at(1));
    box->setSaturation(-30);
    box->setLightness(10);
    return box;
}

const GallerySectionRegistration displayMode(90, QStringLiteral("Group box with tint swatches"),
                                             &createDisplayModeGroup);

} // namespace
