/*
 * Projects a position into the map frame, then scales it to the image.
 */
#include "geo_map_image.h"

#include "impl/map_frame.h"

QPoint GeoMapImage::geoToImagePoint(double latitude, double longitude) const
{
    namespace frame = geo_map_renderer_impl;
    // Whole frame units before scaling: longitude 10 gives 1205.14, so 1205, or 603 in an image
    // 1202 wide.
    const int x = frame::truncatedTowardZero(frame::frameX(longitude));
    const int y = frame::truncatedTowardZero(frame::frameY(latitude));
    return QPoint(
        frame::roundedHalfAwayFromZero(x * (double(image.width()) / frame::mapFrameWidth)),
        frame::roundedHalfAwayFromZero(y * (double(image.height()) / frame::mapFrameHeight)));
}
