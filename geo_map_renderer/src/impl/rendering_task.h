#pragma once

#include "geo_map_rendering_parameters.h"

#include <QSize>

namespace geo_map_renderer_impl {

// One request for the rendering thread. Build it on the GUI thread: the
// default parameters read the application's palette.
struct RenderingTask
{
    RenderingTask() = default;
    RenderingTask(const QSize& imageSize, const GeoMapRenderingParameters& parameters)
        : isNull(false)
        , imageSize(imageSize)
        , parameters(parameters)
    {}

    bool isNull = true;
    QSize imageSize{-1, -1};
    GeoMapRenderingParameters parameters;
};

} // namespace geo_map_renderer_impl
