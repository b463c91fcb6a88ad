/*
 * Converts doubles to int with a defined result for any input.
 */
#include "impl/map_frame.h"

#include <algorithm>
#include <cmath>

namespace geo_map_renderer_impl {

namespace {

// Well within int's limit of about 2.1e9.
constexpr double positionBound = 1.0e8;

double boundedPosition(double value)
{
    // std::clamp would hand a NaN back unchanged.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -positionBound, positionBound);
}

} // namespace

int truncatedTowardZero(double value)
{
    return static_cast<int>(boundedPosition(value));
}

int roundedHalfAwayFromZero(double value)
{
    return static_cast<int>(std::lround(boundedPosition(value)));
}

} // namespace geo_map_renderer_impl
