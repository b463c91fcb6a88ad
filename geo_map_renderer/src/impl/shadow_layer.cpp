#include "impl/shadow_layer.h"

#include "geo_map_rendering_parameters.h"
#include "impl/map_frame.h"
#include "impl/sun_position.h"
#include "impl/svg_documents.h"
#include "impl/svg_dom_editing.h"

#include <algorithm>
#include <cmath>

namespace geo_map_renderer_impl {

namespace {

// A longitude one turn further east lies this much to the right (the frame
// width less 25: the map repeats after about 359.7 degrees).
constexpr double shadowWrapWidth = 2379;

double wrappedFrameX(double longitude)
{
    const double x = frameX(longitude);
    return x < 0 ? x + shadowWrapWidth : x;
}

QPoint farEnd(const QPoint& end, const QPoint& beforeEnd)
{
    return QPoint(roundedHalfAwayFromZero(beforeEnd.x() + 100.0 * (end.x() - beforeEnd.x())),
                  roundedHalfAwayFromZero(beforeEnd.y() + 100.0 * (end.y() - beforeEnd.y())));
}

} // namespace

QDomDocument ShadowLayer::toSvgDocument(const GeoMapRenderingParameters& parameters) const
{
    if (!parameters.showDayNightShadow)
        return emptySvgDocument();
    QDomDocument document = svgDocuments().document(SvgDocumentKind::Shadow);
    const SunPosition sun(renderingMoment(parameters));
    setElementFill(document, QStringLiteral("shadow"), parameters.colors.shadowColor);
    setPolygonPoints(document, QStringLiteral("shadow"), nightPolygon(sun));
    return document;
}

QPolygon ShadowLayer::nightPolygon(const SunPosition& sun)
{
    QPolygon polygon;
    polygon.reserve(124);
    for (const QPointF& point : sun.terminator()) {
        polygon.append(QPoint(truncatedTowardZero(wrappedFrameX(point.x())),
                              truncatedTowardZero(frameY(point.y()))));
    }

    const bool northInNight = sun.declinationDegrees < 0;
    // Points of one x lie on a vertical stretch of the terminator (near the
    // equinoxes nearly the whole meridian). Running down it toward the pole in
    // night where the day lies to the east (and up where it lies to the west)
    // keeps the day side outside the polygon.
    const double noonX = wrappedFrameX(sun.subsolarLongitudeDegrees);
    const auto dayToTheEast = [noonX](int x) {
        double distance = std::fmod(noonX - x, shadowWrapWidth);
        if (distance > shadowWrapWidth / 2)
            distance -= shadowWrapWidth;
        else if (distance <= -shadowWrapWidth / 2)
            distance += shadowWrapWidth;
        return distance > 0;
    };
    std::sort(polygon.begin(), polygon.end(), [&](const QPoint& a, const QPoint& b) {
        if (a.x() != b.x())
            return a.x() < b.x();
        const bool towardNightPole = dayToTheEast(a.x());
        const bool ascendingY = towardNightPole != northInNight;
        return ascendingY ? a.y() < b.y() : a.y() > b.y();
    });

    const int closingY = northInNight ? -100 : mapFrameHeight + 100;
    const QPoint westEnd = farEnd(polygon[0], polygon[1]);
    const QPoint eastEnd = farEnd(polygon[polygon.size() - 1], polygon[polygon.size() - 2]);
    polygon.append(eastEnd);
    polygon.append(QPoint(mapFrameWidth + 100, closingY));
    polygon.append(QPoint(-100, closingY));
    polygon.append(westEnd);
    return polygon;
}

} // namespace geo_map_renderer_impl
