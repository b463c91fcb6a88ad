#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>

namespace geo_map_renderer_impl {

// Where the sun stands at a moment, to the accuracy a world map needs (no
// equation of time).
class SunPosition
{
public:
    explicit SunPosition(const QDateTime& dateTime);

    // The 120 points 90 degrees away from the subsolar point, as (longitude,
    // latitude) in degrees, every 3 degrees along the great circle through it:
    // the first on the equator 90 degrees east of the subsolar longitude.
    QList<QPointF> terminator() const;

    QDateTime dateTime;
    // Above -90 up to 90, north positive.
    double declinationDegrees = 0;
    // East positive; 0 at 12:00 UTC, 15 degrees further west each hour.
    double subsolarLongitudeDegrees = 0;
    double declinationRadians = 0;
    double subsolarLongitudeRadians = 0;
};

// Radians per degree, to nine digits, in both directions.
constexpr double radiansPerDegree = 0.017453292;

} // namespace geo_map_renderer_impl
