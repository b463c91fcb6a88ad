#pragma once

#include "impl/scene_theme_builder.h"

#include "palette/m_palette.h"

// The scene's theme in the light or the dark variant of one tint, built once
// each on the GUI thread: the animation frames are slow to paint.
inline const geo_location_map_view_impl::SceneTheme& sceneTestTheme(bool dark)
{
    static const auto build = [](bool dark) {
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x808080));
        else
            palette.setLightPalette(QColor(0x808080));
        return geo_location_map_view_impl::SceneThemeBuilder(&palette).build();
    };
    static const geo_location_map_view_impl::SceneTheme darkTheme = build(true);
    static const geo_location_map_view_impl::SceneTheme lightTheme = build(false);
    return dark ? darkTheme : lightTheme;
}
