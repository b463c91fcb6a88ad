#pragma once

#include <QPoint>

// The frame every map document is drawn in: an equirectangular world of
// 2404 x 1207 units with the equator at y 604.
namespace geo_map_renderer_impl {

constexpr int mapFrameWidth = 2404;
constexpr int mapFrameHeight = 1207;

inline double frameX(double longitude)
{
    return longitude * 6.614 + 1139;
}

inline double frameY(double latitude)
{
    return 604 - latitude * 6.75;
}

// Truncation toward zero. Positions come from outside (a visitor's location):
// a value that is not a number or lies far outside the frame must not make the
// conversion undefined, so it is held to a bound well outside any image.
int truncatedTowardZero(double value);
// Rounding half away from zero, with the same bound.
int roundedHalfAwayFromZero(double value);

} // namespace geo_map_renderer_impl
