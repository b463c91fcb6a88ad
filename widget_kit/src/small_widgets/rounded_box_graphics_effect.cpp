/*
 * Paints a widget through an off-screen image so that its corners can be cut and an outline laid
 * on top. draw() clears the visible part of the image, renders the widget into it, multiplies it
 * by a corner mask, strokes the outline and copies the result to the target. Image and mask are
 * kept between calls: the image is replaced when the pixel size changes, and both are dropped when
 * the DPI information changes.
 */
#include "small_widgets/rounded_box_graphics_effect.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QPen>
#include <QTileRules>
#include <QWidget>

#include <cmath>

namespace {

constexpr int designRadius = 6;
constexpr double outlineDevicePixels = 1.5;

} // namespace

RoundedBoxGraphicsEffect::RoundedBoxGraphicsEffect(QWidget* widget)
    : QGraphicsEffect(widget)
    , m_widget(widget)
    , m_dpiInfo(widget)
{
    widget->setGraphicsEffect(this);
}

RoundedBoxGraphicsEffect::~RoundedBoxGraphicsEffect() = default;

void RoundedBoxGraphicsEffect::buildCornerMask(int radius)
{
    const double ratio = m_dpiInfo.devicePixelRatio();
    // The mask does not depend on the widget's size, since draw() stretches it by its borders.
    // With radius 6 the side is 60, which at ratio 1.5 makes 90 pixels.
    const int side = int(std::lround(10.0 * radius));
    const int pixels = int(std::lround(side * ratio));
    m_cornerMask = QPixmap(pixels, pixels);
    m_cornerMask.fill(Qt::transparent);
    m_cornerMask.setDevicePixelRatio(ratio);
    // Half the outline's width in logical units, so the cut edge runs under the middle of the
    // stroke: at ratio 1.5 this is 1.5 / 1.5 / 2 = 0.5.
    const double inset = outlineDevicePixels / ratio / 2;
    QPainter painter(&m_cornerMask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    // The colour is irrelevant; draw() uses the mask's alpha alone.
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, side, side).adjusted(inset, inset, -inset, -inset), radius,
                            radius, Qt::AbsoluteSize);
}

// What the ancestors leave visible, in the widget's coordinates.
QRegion RoundedBoxGraphicsEffect::visibleRegion() const
{
    QRect visible = m_widget->rect();
    for (const QWidget* ancestor = m_widget->parentWidget(); ancestor;
         ancestor = ancestor->parentWidget()) {
        // The ancestor's rectangle in the widget's coordinates. For a widget at y = -40 in a
        // viewport 100 high it spans 40 to 140, so the widget's first 40 rows drop out.
        visible &= QRect(m_widget->mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
        // Parents beyond a window do not clip it.
        if (ancestor->isWindow())
            break;
    }
    return QRegion(visible);
}

void RoundedBoxGraphicsEffect::draw(QPainter* painter)
{
    const DpiInfo dpiInfo(m_widget);
    if (dpiInfo != m_dpiInfo) {
        m_dpiInfo = dpiInfo;
        m_image = QImage();
        m_cornerMask = QPixmap();
    }
    const double ratio = m_dpiInfo.devicePixelRatio();
    const QSize size(int(std::lround(m_widget->width() * ratio)),
                     int(std::lround(m_widget->height() * ratio)));
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    const int radius = m_dpiInfo.scaled(designRadius);
    if (m_cornerMask.isNull())
        buildCornerMask(radius);

    const QRegion region = visibleRegion();
    const QRect widgetRect = m_widget->rect();
    const double outline = outlineDevicePixels / ratio;
    {
        // The inner block ends this painter before m_image is read below.
        QPainter image(&m_image);
        image.setRenderHint(QPainter::Antialiasing);
        image.setClipRegion(region);
        // A new QImage has undefined contents and a reused one holds the last frame, so the region
        // must be emptied before the widget is blended in.
        image.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect& rect : region)
            image.fillRect(rect, Qt::transparent);
        image.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Passing the region's own top-left as the offset keeps the widget's coordinates unchanged
        // in the image.
        m_widget->render(&image, region.boundingRect().topLeft(), region,
                         QWidget::DrawChildren | QWidget::IgnoreMask);

        // Keeps what is already drawn in proportion to the mask's alpha, which makes the corners
        // transparent.
        image.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        const int margin = radius + 1;
        // Target margins are logical, source margins are mask pixels: radius 6 gives 7, and at
        // ratio 1.5 that rounds from 10.5 to 11.
        const int sourceMargin = int(std::lround(margin * ratio));
        qDrawBorderPixmap(&image, widgetRect, QMargins(margin, margin, margin, margin),
                          m_cornerMask, m_cornerMask.rect(),
                          QMargins(sourceMargin, sourceMargin, sourceMargin, sourceMargin),
                          QTileRules(Qt::RepeatTile));

        image.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const bool dark = MPalette::forObject(m_widget)->isDark();
        image.setPen(QPen(dark ? QColor(255, 255, 255, 0x60) : QColor(0, 0, 0, 0x80), outline,
                          Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        image.setBrush(Qt::NoBrush);
        // Moved in by half the stroke so that its full width stays inside the widget.
        image.drawRoundedRect(
            QRectF(widgetRect).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2),
            radius, radius, Qt::AbsoluteSize);
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect& rect : region) {
        // The source rectangle counts image pixels while the target stays logical, hence the
        // scaling.
        const QRect source(int(std::lround(rect.x() * ratio)), int(std::lround(rect.y() * ratio)),
                           int(std::lround(rect.width() * ratio)),
                           int(std::lround(rect.height() * ratio)));
        painter->drawImage(rect, m_image, source);
    }
    painter->restore();
}
