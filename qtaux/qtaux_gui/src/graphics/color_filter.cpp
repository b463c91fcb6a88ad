/*
 * Recolours single colours and whole images. The colour overloads of apply() hand one value to
 * filteredPixel(), while images go through filtered(), which calls it for each pixel unless the
 * filter is the identity. filteredPixel() keeps nothing between calls, and its steps feed one
 * another, so their order affects the result.
 */
#include "graphics/color_filter.h"

#include <QImage>

#include <algorithm>

ColorFilter::ColorFilter(int hue, int saturation, int lightness, const QColor& tint)
    : m_identity(false)
    , m_hue(hue)
    , m_saturation(saturation)
    , m_lightness(lightness)
    , m_tint(tint)
{}

QColor ColorFilter::apply(const QColor& colour) const
{
    return QColor::fromRgba(filteredPixel(colour.rgba()));
}

void ColorFilter::apply(QColor& colour) const
{
    colour.setRgba(filteredPixel(colour.rgba()));
}

QImage ColorFilter::filtered(const QImage& image) const
{
    if (m_identity)
        return image;
    // filteredPixel() works on plain channel values, which premultiplied pixels would not give it.
    // scanLine() below detaches the result from data shared with the source, so the caller's image
    // keeps its pixels.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    result.setDevicePixelRatio(image.devicePixelRatio());
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = filteredPixel(line[x]);
    }
    return result;
}

void ColorFilter::apply(QImage& image) const
{
    image = filtered(image);
}

QRgb ColorFilter::filteredPixel(QRgb pixel) const
{
    if (m_identity)
        return pixel;
    int a = qAlpha(pixel);
    int r = qRed(pixel);
    int g = qGreen(pixel);
    int b = qBlue(pixel);

    if (m_tint.isValid()) {
        r = m_tint.red();
        g = m_tint.green();
        b = m_tint.blue();
        // 256 rather than 255 is the established look: icons drawn with an
        // opaque tint come out with alpha 254.
        a = a * m_tint.alpha() / 256;
    }

    // Grey has no hue; the HSV round trip runs for every other colour, even
    // without a shift, and may move a channel by its rounding.
    if (std::min({r, g, b}) < std::max({r, g, b})) {
        float h = 0;
        float s = 0;
        float v = 0;
        QColor(r, g, b).getHsvF(&h, &s, &v);
        // The clamped shift is at most half a turn, so one wrap brings the hue back into 0..1: 0.9
        // shifted by 90 degrees gives 1.15 and ends at 0.15.
        h += std::clamp(m_hue, -180, 180) / 360.0f;
        if (h < 0)
            h += 1;
        else if (h > 1)
            h -= 1;
        const QColor shifted = QColor::fromHsvF(h, s, v, 1.0f);
        r = shifted.red();
        g = shifted.green();
        b = shifted.blue();
    }

    const int lightness = std::clamp(m_lightness, -100, 100);
    // Moves a channel by a share of its distance to black or white, so it stays within 0..255: 100
    // becomes 40 at -60 and 177 at +50.
    const auto lighten = [lightness](int& c) {
        if (lightness < 0)
            c += c * lightness / 100;
        else if (lightness > 0)
            c += (255 - c) * lightness / 100;
    };
    lighten(r);
    lighten(g);
    lighten(b);

    const int saturation = std::clamp(m_saturation, -100, 100);
    if (saturation < 0) {
        // The mean is taken before any channel moves: at -100, the channels 200, 100 and 0 all
        // become 100.
        const int mean = (r + g + b) / 3;
        for (int* c : {&r, &g, &b})
            *c += (*c - mean) * saturation / 100;
    } else if (saturation > 0) {
        const int lo = std::min({r, g, b});
        const int hi = std::max({r, g, b});
        // Limited by the room left at both ends: with extremes 50 and 200 at 100 percent, d is
        // min(50, 55) = 50 and they end at 0 and 250.
        const int d = std::min(lo, 255 - hi) * saturation / 100;
        // The extremes move apart by d each; when two channels are equal they
        // move together, by half as much.
        const auto spread = [lo, hi](int& c, int by) {
            if (c == lo)
                c -= by;
            else if (c == hi)
                c += by;
        };
        const auto spreadPair = [&](int& first, int& second, int& single) {
            spread(first, d / 2);
            second = first;
            spread(single, d);
        };
        if (lo == hi) {
            // grey stays grey
        } else if (r == g) {
            spreadPair(r, g, b);
        } else if (g == b) {
            spreadPair(g, b, r);
        } else if (r == b) {
            spreadPair(r, b, g);
        } else {
            // The middle channel equals neither extreme and stays as it is.
            for (int* c : {&r, &g, &b})
                spread(*c, d);
        }
    }

    return qRgba(r, g, b, a);
}
