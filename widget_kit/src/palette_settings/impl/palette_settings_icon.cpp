#include "palette_settings/impl/palette_settings_icon.h"

#include "icons/svg_icon.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace; registering twice is
// harmless.
static void initPaletteSettingsResources()
{
    Q_INIT_RESOURCE(widget_kit);
}

namespace palette_settings_impl {

const SvgIcon& paletteSettingsIcon()
{
    // The static library's resources are registered by their first user.
    static const SvgIcon icon = [] {
        initPaletteSettingsResources();
        return SvgIcon::fromFile(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
    }();
    return icon;
}

} // namespace palette_settings_impl
