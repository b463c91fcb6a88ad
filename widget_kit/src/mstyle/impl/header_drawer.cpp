/*
 * Draws horizontal item-view headers and hands vertical ones, and options of other types, to the
 * base style. A complete header is composed in drawHeader: the section's background first, then
 * the base style's label, then the sort arrow, all clipped to the header's rectangle. A section or
 * a sort arrow asked for on its own goes straight to the same helper, so both routes look alike.
 * The empty area is a plain fill, done before the option's type is looked at.
 */
#include "mstyle/impl/header_drawer.h"

#include "mstyle/impl/small_arrow.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOption>

#include <cmath>

namespace mstyle_impl {

namespace {

// The header views of Qt 6 pass the second version of the option, whose
// elide mode the platform's label drawing reads: copies keep it.
template <typename Draw>
void withCopy(const QStyleOptionHeader& header, Draw draw)
{
    // The copy keeps the type found here, so a later qstyleoption_cast to the second version still
    // succeeds on it. Copying through the first version would cut the extra fields off.
    if (const auto* second = qstyleoption_cast<const QStyleOptionHeaderV2*>(&header)) {
        QStyleOptionHeaderV2 copy = *second;
        draw(copy);
    } else {
        QStyleOptionHeader copy = header;
        draw(copy);
    }
}

} // namespace

HeaderDrawer::HeaderDrawer(QStyle* style)
    : StyleDrawer(style)
{
    // The label element is not registered, so its text and icon come from the base style even
    // inside drawHeader.
    addControlElement(QStyle::CE_HeaderEmptyArea);
    addControlElement(QStyle::CE_Header);
    addControlElement(QStyle::CE_HeaderSection);
    addPrimitiveElement(QStyle::PE_IndicatorHeaderArrow);
}

void HeaderDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::CE_HeaderEmptyArea) {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        return;
    }
    // A vertical header is the base style's throughout: its sections too, which
    // the base style's header drawing asks for through the application style.
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header || header->orientation == Qt::Vertical) {
        style()->drawControl(element, option, painter, widget);
        return;
    }
    if (element == QStyle::CE_Header)
        drawHeader(*header, painter, widget);
    else
        drawSection(*header, painter, widget);
}

void HeaderDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header || header->orientation == Qt::Vertical) {
        style()->drawPrimitive(element, option, painter, widget);
        return;
    }
    drawSortArrow(*header, painter, widget);
}

void HeaderDrawer::drawHeader(const QStyleOptionHeader& header, QPainter* painter,
                              const QWidget* widget) const
{
    // Setting a clip also turns clipping on, so the old state is kept in two parts and the flag is
    // put back last; a painter without a clip would otherwise be left clipped to an empty region.
    const bool clipped = painter->hasClipping();
    const QRegion clip = painter->clipRegion();
    painter->setClipRect(header.rect, Qt::ReplaceClip);
    drawSection(header, painter, widget);
    withCopy(header, [&](QStyleOptionHeader& copy) {
        const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &header, widget);
        if (label.isValid()) {
            copy.rect = label;
            style()->drawControl(QStyle::CE_HeaderLabel, &copy, painter, widget);
        }
        if (header.sortIndicator != QStyleOptionHeader::None) {
            copy.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &header, widget);
            drawSortArrow(copy, painter, widget);
        }
    });
    painter->setClipRegion(clip, Qt::ReplaceClip);
    painter->setClipping(clipped);
}

void HeaderDrawer::drawSection(const QStyleOptionHeader& header, QPainter* painter,
                               const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    // Pressed is tested first, so a section both pressed and hovered shows the darker tint. The
    // separator lines belong to the resting state alone.
    if (header.state.testFlag(QStyle::State_Sunken)) {
        painter->fillRect(header.rect, palette->accentTranslucent().darker(200));
    } else if (header.state.testFlag(QStyle::State_MouseOver)) {
        painter->fillRect(header.rect, palette->accentTranslucent());
    } else {
        painter->fillRect(header.rect, header.palette.color(QPalette::Base));
        painter->save();
        setViewportTo(header.rect, painter);
        ImageUtil::drawFrameSides(palette->separator(), Qt::RightEdge | Qt::BottomEdge, painter);
        painter->restore();
    }
}

void HeaderDrawer::drawSortArrow(const QStyleOptionHeader& header, QPainter* painter,
                                 const QWidget* widget) const
{
    // Needed for calls that come through drawPrimitive; drawHeader has already tested this.
    if (header.sortIndicator == QStyleOptionHeader::None)
        return;
    const MPalette* palette = paletteOf(widget);
    const DpiInfo dpi = dpiInfoOf(widget);
    const QRect& rect = header.rect;
    const int width = smallArrowWidth(dpi);
    const int half = width / 2;
    const int left = rect.x() + (rect.width() - width) / 2;
    const int top = rect.y() + int(std::ceil(dpi.scaledF(2)));
    // Sorted up: a chevron opening upwards; sorted down: opening downwards.
    const bool up = header.sortIndicator == QStyleOptionHeader::SortUp;
    // With a width of 7, half is 3; at left 10 and top 2 the points for up are (10, 2), (13, 5),
    // (16, 2) and for down (10, 5), (13, 2), (16, 5).
    QPolygon line = up ? QPolygon({QPoint(left, top), QPoint(left + half, top + half),
                                   QPoint(left + width - 1, top)})
                       : QPolygon({QPoint(left, top + half), QPoint(left + half, top),
                                   QPoint(left + width - 1, top + half)});

    const QPen pen = painter->pen();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(
        QPen(QBrush(palette->text(1)), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawPolyline(line);
    // A second, lighter line inside the first makes the chevron two pixels thick.
    line[0] += QPoint(1, 0);
    // The ends move inwards and the tip towards the opening: (10, 2), (13, 5), (16, 2) becomes
    // (11, 2), (13, 4), (15, 2).
    line[1] += QPoint(0, up ? -1 : 1);
    line[2] += QPoint(-1, 0);
    QPen inner = painter->pen();
    inner.setColor(palette->text(2));
    painter->setPen(inner);
    painter->drawPolyline(line);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

} // namespace mstyle_impl
