#pragma once

#include "impl/scene_theme.h"

#include <QPainter>

class MPalette;

namespace geo_location_map_view_impl {

// Builds the scene's pictures for one palette. GUI thread: it reads the
// map's icons.
class SceneThemeBuilder
{
public:
    explicit SceneThemeBuilder(const MPalette* palette);

    SceneTheme build() const;

    // The opacity of navigation frame `frame` of `frameCount`: a disc that
    // stays opaque for the first quarter and then fades out.
    static float navigationFrameOpacity(int frame, int frameCount);

    const MPalette* palette;
    int presenceMarkSize = 12;
    QPainter::RenderHints renderHints = QPainter::Antialiasing;
};

} // namespace geo_location_map_view_impl
