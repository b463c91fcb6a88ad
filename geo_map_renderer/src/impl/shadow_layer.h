#pragma once

#include "impl/svg_layer.h"

#include <QPolygon>

namespace geo_map_renderer_impl {

class SunPosition;

// The night side of the map: one translucent polygon bounded by the
// terminator and closed round the pole in darkness, outside the frame.
class ShadowLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;

    // The 124 frame points of the night polygon: the 120 terminator points
    // ordered from west to east, then the far east end, the two corners beyond
    // the pole in darkness and the far west end.
    static QPolygon nightPolygon(const SunPosition& sun);
};

} // namespace geo_map_renderer_impl
