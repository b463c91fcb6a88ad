/*
 * Paints a check box in layers: fill, frame, then the check mark when the option is on. The base
 * class lays out box and label and asks the proxy style for the indicator, which leads to
 * drawPrimitive here. Menus get the mark alone, without fill or frame.
 */
#include "mstyle/impl/check_box_drawer.h"

#include "mstyle/impl/check_mark_icon.h"

#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace mstyle_impl {

CheckBoxDrawer::CheckBoxDrawer(QStyle* style)
    : IndicatorButtonDrawer(style, QStyle::CE_CheckBox, QStyle::PE_IndicatorCheckBox,
                            QStyle::CE_CheckBoxLabel)
{}

// Any option type: check boxes pass a button option, menus a plain one.
void CheckBoxDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    const QRect& rect = option->rect;
    if (!isMenu(widget)) {
        const bool hovered = enabled && option->state.testFlag(QStyle::State_MouseOver);
        painter->fillRect(rect,
                          hovered ? palette->accentTranslucent()
                                  : palette->palette().color(colorGroupOf(option), QPalette::Base));
        // The mark below is placed in the option's coordinates, so the viewport set for the frame
        // must be undone first.
        painter->save();
        setViewportTo(rect, painter);
        proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }
    if (!option->state.testFlag(QStyle::State_On) || rect.isEmpty())
        return;
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    // The mark is rendered in device pixels: a 14 by 14 box at ratio 1.5 gives a 21 by 21 image,
    // which the ratio set on it brings back to 14.
    QImage mark = checkMarkIcon().toImage(
        QSize(int(std::lround(rect.width() * ratio)), int(std::lround(rect.height() * ratio))),
        Qt::IgnoreAspectRatio);
    mark.setDevicePixelRatio(ratio);
    recolor(enabled ? palette->text(0) : palette->text(2), mark);
    painter->drawImage(rect.topLeft(), mark);
}

} // namespace mstyle_impl
