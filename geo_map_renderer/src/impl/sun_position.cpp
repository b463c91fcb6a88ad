/*
 * Turns a moment into the point on Earth under the sun, using a short series for the sun's
 * ecliptic longitude, and derives the day-night line from that point. The constructor fills the
 * degree fields first and then their radian copies, and terminator() reads only the radian ones,
 * so changing a degree field afterwards does not move the line.
 */
#include "impl/sun_position.h"

#include <cmath>

namespace geo_map_renderer_impl {

SunPosition::SunPosition(const QDateTime& dateTime)
    : dateTime(dateTime)
{
    const double seconds = double(dateTime.toSecsSinceEpoch());
    // Julian centuries since noon on 1 January 2000, which lies 10957.5 days after the Unix epoch.
    const double t = (seconds / 86400 - 10957.5) / 36525;
    const double meanAnomaly =
        (357.5291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t) * radiansPerDegree;
    const double meanLongitude = 280.46645 + 36000.76983 * t + 0.0003032 * t * t;
    const double centre = (0.019993 - 0.000101 * t) * std::sin(2 * meanAnomaly) +
                          (1.9146 - 0.004817 * t - 0.000014 * t * t) * std::sin(meanAnomaly) +
                          0.00029 * std::sin(3 * meanAnomaly);
    const double sinDeclination =
        std::sin((centre + meanLongitude) * radiansPerDegree) * std::sin(0.40910498994708);
    const double declination =
        std::atan2(sinDeclination, std::sqrt(1 - sinDeclination * sinDeclination)) /
        radiansPerDegree;
    // At 15:30 UTC this is (55800 - 43200) * -1 / 240, or about -52.5 degrees.
    subsolarLongitudeDegrees = (std::fmod(seconds, 86400) - 43200) * -1 * 0.004166666;

    // Wraps into the half-open range by way of 0 to 180: -23.4 becomes 156.6, which is above 90
    // and so returns to -23.4.
    double q = declination / 180;
    q -= std::floor(q);
    if (q < 0)
        q += 1;
    q *= 180;
    if (q > 90)
        q -= 180;
    declinationDegrees = q;

    declinationRadians = declinationDegrees * radiansPerDegree;
    subsolarLongitudeRadians = subsolarLongitudeDegrees * radiansPerDegree;
}

QList<QPointF> SunPosition::terminator() const
{
    const double sinD = std::sin(declinationRadians);
    const double cosD = std::cos(declinationRadians);
    const double sinL = std::sin(subsolarLongitudeRadians);
    const double cosL = std::cos(subsolarLongitudeRadians);
    QList<QPointF> points;
    points.reserve(120);
    for (int a = 0; a < 360; a += 3) {
        const double e = a * radiansPerDegree;
        const double sinE = std::sin(e);
        const double cosE = std::cos(e);
        // atan2 keeps the quadrant but jumps at 180 degrees, so the points are not sorted by
        // longitude.
        const double longitude =
            std::atan2(cosL * cosE - sinD * sinL * sinE, -cosL * sinD * sinE - sinL * cosE) /
            radiansPerDegree;
        const double latitude = std::asin(sinE * cosD) / radiansPerDegree;
        points.append(QPointF(longitude, latitude));
    }
    return points;
}

} // namespace geo_map_renderer_impl
