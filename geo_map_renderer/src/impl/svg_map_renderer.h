#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

struct GeoMapRenderingParameters;

namespace geo_map_renderer_impl {

class SvgLayer;

// Composes the map document from its layers, bottom first: ocean, grid, land,
// lakes, time zones, countries, shadow, clocks.
class SvgMapRenderer
{
public:
    SvgMapRenderer();
    ~SvgMapRenderer();
    SvgMapRenderer(const SvgMapRenderer&) = delete;
    SvgMapRenderer& operator=(const SvgMapRenderer&) = delete;

    // The wrapper document with every layer's content appended in order.
    QByteArray composeSvg(const GeoMapRenderingParameters& parameters) const;

private:
    std::vector<std::unique_ptr<SvgLayer>> m_layers;
};

} // namespace geo_map_renderer_impl
