/*
 * Helpers for the layers: a root without children, which adds nothing to the composed map, and the
 * conversion of the parameters' millisecond time to UTC.
 */
#include "impl/svg_layer.h"

#include "geo_map_rendering_parameters.h"
#include "time/clock.h"

namespace geo_map_renderer_impl {

QDomDocument emptySvgDocument()
{
    QDomDocument document;
    document.setContent(QByteArrayLiteral("<svg></svg>"));
    return document;
}

QDateTime renderingMoment(const GeoMapRenderingParameters& parameters)
{
    if (parameters.time == 0)
        return Clock::currentDateTimeUtc();
    return QDateTime::fromMSecsSinceEpoch(parameters.time, Qt::UTC);
}

} // namespace geo_map_renderer_impl
