#pragma once

class SvgIcon;

namespace palette_settings_impl {

// The palette options page's icon: a painter's palette with a brush.
const SvgIcon& paletteSettingsIcon();

} // namespace palette_settings_impl
