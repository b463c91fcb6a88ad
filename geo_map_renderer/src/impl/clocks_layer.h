#pragma once

#include "impl/svg_layer.h"

#include <QString>

namespace geo_map_renderer_impl {

// The bar of clocks along the bottom: one per whole-hour offset from UTC-11 to
// UTC+12; the special zones have none.
class ClocksLayer : public SvgLayer
{
public:
    QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const override;

    // "UTC-11", "UTC+0", "UTC+12": never "UTC-0".
    static QString clockId(int hoursFromUtc);
};

} // namespace geo_map_renderer_impl
