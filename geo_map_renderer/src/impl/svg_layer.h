#pragma once

#include <QDateTime>
#include <QDomDocument>

struct GeoMapRenderingParameters;

namespace geo_map_renderer_impl {

// One layer of the map: its resource document edited for the parameters. A
// layer that is switched off gives an empty "<svg></svg>" document.
class SvgLayer
{
public:
    virtual ~SvgLayer() = default;
    virtual QDomDocument toSvgDocument(const GeoMapRenderingParameters& parameters) const = 0;
};

QDomDocument emptySvgDocument();
// The moment the map shows, in UTC: the parameters' time, or now when it is 0.
QDateTime renderingMoment(const GeoMapRenderingParameters& parameters);

} // namespace geo_map_renderer_impl
