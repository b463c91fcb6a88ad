#pragma once

#include <Qt>

class QColor;
class QFont;
class QImage;
class QPainter;
class QRect;
class QSize;
class QString;

// Image and painting functions for badges, buttons, icons and frames.
class ImageUtil
{
public:
    // Pixel size over the device pixel ratio (clamped to 0.1..10), truncated.
    static QSize logicalSize(const QImage& image);

    static void drawFrame(const QColor& colour, QPainter* painter);
    // One-device-pixel lines along the chosen edges of the painter's viewport.
    static void drawFrameSides(const QColor& colour, Qt::Edges edges, QPainter* painter);
    // Nothing is drawn into a rectangle smaller than 10 pixels either way.
    static void drawFittedText(const QRect& rect, int flags, const QString& text,
                               QPainter* painter);

    // The bounds of the pixels that are not fully transparent; only for
    // ARGB32 premultiplied images, null for anything else or for no such pixel.
    static QRect contentRect(const QImage& image);
    static QImage trimmed(const QImage& image);
    static QImage roundedCorners(const QImage& image, double radius);
    static QImage withOpacity(const QImage& image, double opacity);

    static QImage textLineImage(const QString& text, const QFont& font, const QColor& colour,
                                double devicePixelRatio);
    static QImage trimmedTextLineImage(const QString& text, const QFont& font,
                                       const QColor& colour);
    // Exactly imageHeight pixels high, the ink filling that height.
    static QImage textLineToImage(const QString& text, const QFont& font, const QColor& colour,
                                  int imageHeight);
};
