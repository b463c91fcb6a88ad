#pragma once

#include <QImage>
#include <QPoint>

// A rendered world map and its projection.
struct GeoMapImage
{
    GeoMapImage() = default;
    explicit GeoMapImage(const QImage& image)
        : isNull(false)
        , image(image)
    {}

    // The pixel of the image at a position in degrees, north and east positive.
    // Longitudes west of about 172 W lie left of the image: the map does not wrap.
    QPoint geoToImagePoint(double latitude, double longitude) const;

    bool isNull = true;
    QImage image;
};
