/*
 * Paints a menu bar through two control elements, the empty area and the single item. Both
 * branches fill their background first and then draw the bottom separator, since the fill would
 * otherwise cover it. An item adds its text last, on top of both.
 */
#include "mstyle/impl/menu_bar_drawer.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

MenuBarDrawer::MenuBarDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addControlElement(QStyle::CE_MenuBarItem);
    addControlElement(QStyle::CE_MenuBarEmptyArea);
}

void MenuBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const QColor base = palette->palette().color(QPalette::Base);
    if (element == QStyle::CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, base);
        ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::BottomEdge, painter);
        return;
    }
    // The cast gives null when the option is not a menu item; the call then goes on unchanged to
    // style().
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) {
        style()->drawControl(element, option, painter, widget);
        return;
    }
    // A disabled item under the mouse stays unhighlighted and takes text(3).
    const bool enabled = item->state.testFlag(QStyle::State_Enabled);
    const bool highlighted = enabled && (item->state.testFlag(QStyle::State_MouseOver) ||
                                         item->state.testFlag(QStyle::State_Selected));
    const QColor text = highlighted ? QColor(Qt::white)
                        : enabled   ? palette->text(0)
                                    : palette->text(3);
    // ReplaceClip discards the clip already set, and text wider than the item is cut at its edges.
    painter->setClipRect(item->rect, Qt::ReplaceClip);
    painter->fillRect(item->rect, highlighted ? palette->accent() : base);
    // The bar's bottom line, seen through the item's clip.
    ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::BottomEdge, painter);
    painter->setPen(text);
    painter->drawText(item->rect, Qt::AlignCenter, item->text);
}

} // namespace mstyle_impl
