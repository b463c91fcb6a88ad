#pragma once

#include <QColor>

class QImage;

// Tint, hue shift, lightness and saturation change, applied in that order to
// single colours and, pixel by pixel, to images. The settings are kept as
// given and clamped only when applied.
class ColorFilter
{
public:
    // The identity filter: colours and images pass unchanged.
    ColorFilter() = default;
    // hue in degrees (-180..180), saturation and lightness in percent
    // (-100..100); an invalid tint means no tint.
    ColorFilter(int hue, int saturation, int lightness, const QColor& tint);

    bool isIdentity() const { return m_identity; }
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    int lightness() const { return m_lightness; }
    const QColor& tint() const { return m_tint; }

    QColor apply(const QColor& colour) const;
    void apply(QColor& colour) const;
    // An ARGB32 (not premultiplied) copy with the source's device pixel ratio;
    // the image itself for the identity filter.
    QImage filtered(const QImage& image) const;
    void apply(QImage& image) const;

private:
    QRgb filteredPixel(QRgb pixel) const;

    bool m_identity = true;
    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
    QColor m_tint;
};
