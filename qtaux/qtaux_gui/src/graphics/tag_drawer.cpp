/*
 * Builds a badge image in two stages: the text is rendered to its own line image, then capsules
 * are painted from the outside in, shadow first, then border, background and text. All of them
 * derive their geometry from the same height, margin, border and shadow widths, so the layers stay
 * concentric. Setters that affect the text drop the cached line image, and image() renders it
 * again when it is missing. The badge is as wide as its text needs, but at least as wide as it is
 * high.
 */
#include "graphics/tag_drawer.h"

#include "graphics/image_util.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>

TagDrawer::TagDrawer()
{
    m_font.setWeight(QFont::DemiBold);
}

void TagDrawer::setHeight(int height)
{
    // Zero passes; a refused value leaves the previous height and the cached text in place.
    if (height < 0) {
        qWarning() << "Wrong height:" << height;
        return;
    }
    m_height = height;
    m_textLineImage = QImage();
}

void TagDrawer::setMaximumWidth(int width)
{
    m_maximumWidth = width;
    m_textLineImage = QImage();
}

void TagDrawer::setMargin(int margin)
{
    m_margin = margin;
    m_textLineImage = QImage();
}

void TagDrawer::setBackgroundColor(const QColor& colour)
{
    // The text line does not depend on the background, so the cached image stays usable.
    m_backgroundColor = colour;
}

void TagDrawer::setBorderWidth(int width)
{
    m_borderWidth = width;
    m_textLineImage = QImage();
}

void TagDrawer::setShadowWidth(int width)
{
    m_shadowWidth = width;
    m_textLineImage = QImage();
}

void TagDrawer::setText(const QString& text)
{
    m_text = text;
    m_textLineImage = QImage();
}

void TagDrawer::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    m_textLineImage = QImage();
}

// Distance from the badge's edge to the text on every side. With the defaults (height 64, margin
// 0, border 2, shadow 3) r is 32 - 5 = 27, int(27 / 2.5) is 10 and the inset is 15, which leaves
// 34 pixels for the text height.
int TagDrawer::innerInset() const
{
    const int r = m_height / 2 - m_margin - m_borderWidth - m_shadowWidth;
    return m_margin + m_borderWidth + m_shadowWidth + int(r / 2.5);
}

void TagDrawer::renderTextLine()
{
    const int inset = innerInset();
    m_textLineImage = ImageUtil::textLineToImage(m_text, m_font, m_textColor, m_height - 2 * inset);
    if (m_maximumWidth == -1 || m_textLineImage.isNull())
        return;
    // The limit squeezes the text only. With a maximum of 100 and an inset of 15, a 140x34 line
    // becomes 70x17, since scaledToWidth keeps the proportions; image() then centres the lower
    // line vertically.
    const int maximumTextWidth = m_maximumWidth - 2 * inset;
    if (maximumTextWidth < m_textLineImage.width())
        m_textLineImage =
            m_textLineImage.scaledToWidth(std::max(maximumTextWidth, 0), Qt::SmoothTransformation);
}

void TagDrawer::drawRing(QPainter& painter, int inset, int width) const
{
    const QRect rect(inset, inset, width - 2 * inset, m_height - 2 * inset);
    // Half the height as radius makes the ends semicircles; when width equals m_height the shape
    // is a circle.
    const int radius = rect.height() / 2;
    painter.drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

QImage TagDrawer::image()
{
    if (m_textLineImage.isNull() && !m_text.isEmpty())
        renderTextLine();

    const int inset = innerInset();
    // With no text the line image is null and counts as width 0, so the badge becomes a circle.
    // The lower bound also wins over a maximum width smaller than the height.
    const int width = std::max(m_textLineImage.width() + 2 * inset, m_height);
    QImage badge(width, m_height, QImage::Format_ARGB32_Premultiplied);
    badge.fill(0);

    QPainter painter(&badge);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor noPen(0, 0, 0, 0);

    if (m_shadowColor.isValid() && m_shadowWidth > 0) {
        // Filled rings over each other: the alphas add up towards the centre.
        for (int i = 0; i < m_shadowWidth; ++i) {
            QColor ring = m_shadowColor;
            // Integer steps that start at zero: a shadow width of 3 gives alphas 0, 5 and 10, so
            // the outermost ring is invisible.
            ring.setAlpha(15 * i / m_shadowWidth);
            painter.setPen(ring);
            painter.setBrush(ring);
            drawRing(painter, m_margin + i, width);
        }
    }
    if (m_borderColor.isValid() && m_borderWidth > 0) {
        painter.setPen(noPen);
        painter.setBrush(m_borderColor);
        drawRing(painter, m_margin + m_shadowWidth, width);
    }
    if (m_backgroundColor.isValid()) {
        painter.setPen(noPen);
        painter.setBrush(m_backgroundColor);
        // The saved state confines the Clear mode to this ring; without the restore the text would
        // be drawn in that mode too and erase pixels.
        painter.save();
        // A transparent background punches a hole through border and shadow.
        if (m_backgroundColor == QColor(Qt::transparent))
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
        drawRing(painter, m_margin + m_shadowWidth + m_borderWidth, width);
        painter.restore();
    }
    if (!m_text.isEmpty())
        painter.drawImage((width - m_textLineImage.width()) / 2,
                          (m_height - m_textLineImage.height()) / 2, m_textLineImage);
    painter.end();
    // The line image is kept only until the badge is done, so a second call renders the text
    // again.
    m_textLineImage = QImage();
    return badge;
}
