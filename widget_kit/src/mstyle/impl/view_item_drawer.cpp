/*
 * Paints two parts of an item view's row: the check mark and the panel behind the row.
 * drawPrimitive hands options of another type to the platform style and splits the rest between
 * drawCheck and drawPanel. Both fallbacks call style() directly, since proxyStyle() would bring
 * the same element back here.
 */
#include "mstyle/impl/view_item_drawer.h"

#include "mstyle/impl/check_mark_icon.h"

#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QImage>
#include <QListWidget>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace mstyle_impl {

ViewItemDrawer::ViewItemDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addPrimitiveElement(QStyle::PE_IndicatorItemViewItemCheck);
    addPrimitiveElement(QStyle::PE_PanelItemViewItem);
}

void ViewItemDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        style()->drawPrimitive(element, option, painter, widget);
        return;
    }
    if (element == QStyle::PE_IndicatorItemViewItemCheck)
        drawCheck(option, painter);
    else
        drawPanel(option, painter, widget);
}

void ViewItemDrawer::drawCheck(const QStyleOption* option, QPainter* painter) const
{
    const QRect& rect = option->rect;
    if (!option->state.testFlag(QStyle::State_On) || rect.height() <= 0)
        return;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int side = rect.height();
    // The mark is rendered in device pixels to stay sharp: a height of 16 at a ratio of 1.5 gives
    // 24 pixels.
    const int pixels = int(std::lround(side * ratio));
    QImage mark = checkMarkIcon().toImage(QSize(pixels, pixels), Qt::IgnoreAspectRatio);
    mark.setDevicePixelRatio(ratio);
    const QColor colour = option->palette.color(option->state.testFlag(QStyle::State_Selected)
                                                    ? QPalette::HighlightedText
                                                    : QPalette::Text);
    {
        // SourceIn replaces the colour but keeps the alpha of the mark. The image has its ratio
        // set already, so side in logical units covers it. The block ends this painter before the
        // image is drawn.
        QPainter tint(&mark);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.setPen(Qt::NoPen);
        tint.setBrush(colour);
        tint.drawRect(0, 0, side, side);
    }
    painter->save();
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->drawImage(QRectF(rect), mark);
    painter->restore();
}

void ViewItemDrawer::drawPanel(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    const bool hovered = option->state.testFlag(QStyle::State_MouseOver);
    // The accent needs an enabled list widget and a selected or hovered row; everything else, a
    // null widget included, gets the platform's panel.
    if (!qobject_cast<const QListWidget*>(widget) ||
        !option->state.testFlag(QStyle::State_Enabled) || !(selected || hovered)) {
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, option, painter, widget);
        return;
    }
    const MPalette* palette = paletteOf(widget);
    QColor accent = palette->accent();
    // Light palettes let the row's text show through a softer accent.
    if (!palette->isDark())
        accent.setAlpha(152);
    // Selection wins over hover when a row is both.
    painter->fillRect(option->rect, selected ? accent : palette->accentTranslucent());
}

} // namespace mstyle_impl
