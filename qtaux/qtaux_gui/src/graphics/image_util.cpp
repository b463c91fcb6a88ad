/*
 * Draws frames and fitted text with a caller's painter, and makes new images by cropping,
 * rounding, fading or rendering text. textLineToImage() builds on trimmedTextLineImage(), which
 * renders with textLineImage() and crops with trimmed(); that relies on contentRect(), which
 * accepts just the premultiplied format textLineImage() produces. The functions share no state,
 * and those that change a caller's painter put its settings back.
 */
#include "graphics/image_util.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

QSize ImageUtil::logicalSize(const QImage& image)
{
    // The clamp keeps the divisor away from 0. The result truncates: 25 pixels at ratio 2 give 12.
    const double ratio = std::clamp(image.devicePixelRatio(), 0.1, 10.0);
    return QSize(int(image.width() / ratio), int(image.height() / ratio));
}

void ImageUtil::drawFrame(const QColor& colour, QPainter* painter)
{
    drawFrameSides(colour, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, painter);
}

void ImageUtil::drawFrameSides(const QColor& colour, Qt::Edges edges, QPainter* painter)
{
    // Each side one device pixel thick, on the device pixels a line along the
    // viewport's edges takes at any pixel ratio. Drawn with a pen, a
    // see-through line was blended pixel by pixel: a line across a window
    // took about 0.3 ms. A row is filled as a rectangle; a column, which a
    // fill would still blend row by row, is drawn as an image one pixel wide.
    const double ratio = painter->device()->devicePixelRatioF();
    const QRect viewport = painter->viewport();
    const QTransform toDevice = painter->deviceTransform();
    const QPointF first = toDevice.map(QPointF(viewport.topLeft()));
    // One device pixel is taken off to reach the last pixel inside the viewport: a width of 100 at
    // ratio 2 gives 99.5, which maps to device pixel 199.
    const QPointF last = toDevice.map(QPointF(viewport.x() + viewport.width() - 1.0 / ratio,
                                              viewport.y() + viewport.height() - 1.0 / ratio));
    const int left = int(std::floor(first.x()));
    const int top = int(std::floor(first.y()));
    const int right = int(std::floor(last.x()));
    const int bottom = int(std::floor(last.y()));
    // An empty viewport, or a transform that flips an axis, ends here, before save() would need
    // its restore().
    if (right < left || bottom < top)
        return;
    painter->save();
    // From here on in device pixels, divided by the ratio the device applies.
    painter->resetTransform();
    // The coordinates divided by the ratio may be fractions; without antialiasing a side is not
    // smeared over neighbouring pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto row = [&](int y) {
        painter->fillRect(QRectF(left / ratio, y / ratio, (right - left + 1) / ratio, 1 / ratio),
                          colour);
    };
    if (edges & Qt::TopEdge)
        row(top);
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        QImage column(1, bottom - top + 1, QImage::Format_ARGB32_Premultiplied);
        column.fill(colour);
        // With the painter's own ratio set, the column covers one device pixel in width instead of
        // one logical pixel.
        column.setDevicePixelRatio(ratio);
        if (edges & Qt::LeftEdge)
            painter->drawImage(QPointF(left / ratio, top / ratio), column);
        if (edges & Qt::RightEdge)
            painter->drawImage(QPointF(right / ratio, top / ratio), column);
    }
    if (edges & Qt::BottomEdge)
        row(bottom);
    painter->restore();
}

void ImageUtil::drawFittedText(const QRect& rect, int flags, const QString& text, QPainter* painter)
{
    // Besides skipping rectangles too small for text, this keeps the divisions by width and height
    // below away from 0.
    if (rect.width() < 10 || rect.height() < 10)
        return;
    const QFont oldFont = painter->font();
    QFont font = oldFont;
    // Starts from a size taller than the rectangle, since the next steps can only shrink it: a
    // height of 22 at 96 DPI gives 30 * 72 / 96 = 22.5 points.
    font.setPointSizeF((rect.height() + 8) * 72.0 / QFontMetricsF(font).fontDpi());

    QRectF measured = QFontMetricsF(font).boundingRect(QRectF(rect), flags, text);
    // Divides by the larger overshoot, so text measured at twice the width gets half the size. The
    // 1.0 keeps text that already fits from growing.
    font.setPointSizeF(font.pointSizeF() / std::max({1.0, measured.width() / rect.width(),
                                                     measured.height() / rect.height()}));
    // Text does not shrink exactly in proportion to its point size, so the fit is checked again
    // and corrected by up to 5 points. After ten steps the text is drawn even if it still does not
    // fit.
    for (int i = 0; i < 10; ++i) {
        measured = QFontMetricsF(font).boundingRect(QRectF(rect), flags, text);
        if (measured.width() <= rect.width() && measured.height() <= rect.height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    painter->setFont(font);
    painter->drawText(rect, flags, text);
    painter->setFont(oldFont);
}

// Finds the smallest rectangle that holds every non-zero pixel, closing in from the top, left,
// bottom and right in turn. The result is a null rectangle for another pixel format or an image
// without ink.
QRect ImageUtil::contentRect(const QImage& image)
{
    // In the premultiplied format a fully transparent pixel is 0 as a whole, which the comparisons
    // below rely on; plain ARGB32 may keep a colour under alpha 0.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return QRect();
    const int width = image.width();
    const int height = image.height();
    const auto pixel = [&image](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    };
    const auto rowHasInk = [&](int y, int fromX) {
        for (int x = fromX; x < width; ++x)
            if (pixel(x, y) != 0)
                return true;
        return false;
    };

    int top = 0;
    while (top < height && !rowHasInk(top, 0))
        ++top;
    if (top == height)
        return QRect();

    int left = width;
    // Each row is searched only up to the best column so far, so left can only decrease. Row top
    // has ink, so left ends below width.
    for (int y = top; y < height; ++y)
        for (int x = 0; x < left; ++x)
            if (pixel(x, y) != 0) {
                left = x;
                break;
            }

    int bottom = height - 1;
    // Nothing lies to the left of left, so the search can begin there. Row top has ink and bounds
    // the loop.
    while (bottom > top && !rowHasInk(bottom, left))
        --bottom;

    // Column left has ink in some row, so right can start there and only grow.
    int right = left;
    for (int y = top; y <= bottom; ++y)
        for (int x = width - 1; x > right; --x)
            if (pixel(x, y) != 0) {
                right = x;
                break;
            }
    // Both corners are inclusive: a single inked pixel gives a 1 x 1 rectangle, which is not null.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage ImageUtil::trimmed(const QImage& image)
{
    const QRect rect = contentRect(image);
    // copy() with a null rectangle would return the whole image, so an image without ink has to be
    // caught here.
    if (rect.isNull())
        return QImage();
    return image.copy(rect);
}

QImage ImageUtil::roundedCorners(const QImage& image, double radius)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return QImage();
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At ratio 1 the mask and the painting below work in image pixels, so radius counts in those
    // too. The source's ratio is put back at the end.
    result.setDevicePixelRatio(1.0);

    QImage mask(result.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::transparent);
        painter.setBrush(Qt::white);
        // At most half the shorter side: a radius of 30 on a 40 x 20 image becomes 10.
        const double r = std::clamp(radius, 0.0, std::min(result.width(), result.height()) / 2.0);
        painter.drawRoundedRect(QRectF(result.rect()), r, r, Qt::AbsoluteSize);
    }
    {
        QPainter painter(&result);
        // DestinationIn keeps the picture's colours and multiplies them by the mask's alpha, so
        // the corners vanish and the antialiased edge fades.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage ImageUtil::withOpacity(const QImage& image, double opacity)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    // With the same ratio on both images, drawing at 0, 0 puts each source pixel on its
    // counterpart.
    result.setDevicePixelRatio(image.devicePixelRatio());
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    return result;
}

QImage ImageUtil::textLineImage(const QString& text, const QFont& font, const QColor& colour,
                                double devicePixelRatio)
{
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(text);
    const double w = devicePixelRatio * bounds.width();
    const double h = devicePixelRatio * bounds.height();
    // Written as a negated comparison so that NaN is refused along with 0; empty text ends here.
    if (!(w > 0) || !(h > 0))
        return QImage();

    // A quarter of an average character is added as spare room on the right, because the text is
    // drawn from x = 0.
    QImage image(int(std::lround(w + 0.25 * metrics.averageCharWidth())), int(std::lround(h)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colour);
    // The y coordinate is the baseline in logical units: an image 40 pixels high at ratio 2 with a
    // descent of 4 puts it at 20 - 4 = 16.
    painter.drawText(QPointF(0, image.height() / devicePixelRatio - metrics.descent()), text);
    return image;
}

QImage ImageUtil::trimmedTextLineImage(const QString& text, const QFont& font, const QColor& colour)
{
    return trimmed(textLineImage(text, font, colour, 1.0));
}

QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& colour,
                                  int imageHeight)
{
    if (imageHeight < 0) {
        qWarning() << "Wrong imageHeight:" << imageHeight;
        return QImage();
    }
    // A font of pixel size 0 is refused by Qt with a warning of its own.
    if (imageHeight == 0)
        return QImage();
    QFont big = font;
    // Rendered at four times the size and then scaled down smoothly: a height of 20 uses a font of
    // 80 pixels. As the image is trimmed first, the ink itself fills imageHeight, so "a" comes out
    // as tall as "A".
    big.setPixelSize(4 * imageHeight);
    const QImage image = trimmedTextLineImage(text, big, colour);
    if (image.isNull())
        return QImage();
    return image.scaledToHeight(imageHeight, Qt::SmoothTransformation);
}
