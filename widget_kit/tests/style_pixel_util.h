#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>

// Pixel checks shared by the style drawer tests.
namespace style_pixels {

inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QString hex(const QColor& colour)
{
    return colour.name(QColor::HexArgb);
}

// A transparent image of the size with whatever draw paints on it.
inline QImage painted(const QSize& size, const std::function<void(QPainter*)>& draw,
                      qreal ratio = 1.0)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(&painter);
    return image;
}

// The bounds of the pixels for which the test holds; null when none does.
inline QRect boundsWhere(const QImage& image, const std::function<bool(const QColor&)>& test,
                         const QRect& area = QRect())
{
    const QRect scan = area.isNull() ? image.rect() : area & image.rect();
    QRect bounds;
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x)
            if (test(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How many separate runs of pixels along the row pass the test.
inline int runsInRow(const QImage& image, int y, const std::function<bool(const QColor&)>& test)
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool hit = test(image.pixelColor(x, y));
        runs += hit && !inside;
        inside = hit;
    }
    return runs;
}

// Clearly blue: the slider's filled part.
inline bool isBlue(const QColor& c)
{
    return c.alpha() > 0 && c.blue() > c.red() + 80;
}

} // namespace style_pixels
