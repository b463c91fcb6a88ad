/*
 * Paints the radio indicator, while the base class receives the button, indicator and label
 * elements to work with. The ring and its hover tint come first, then the dot if the state is on.
 * In a menu the ring is skipped, so an unchecked entry shows nothing.
 */
#include "mstyle/impl/radio_button_drawer.h"

#include "palette/m_palette.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

RadioButtonDrawer::RadioButtonDrawer(QStyle* style)
    : IndicatorButtonDrawer(style, QStyle::CE_RadioButton, QStyle::PE_IndicatorRadioButton,
                            QStyle::CE_RadioButtonLabel)
{}

// Any option type: radio buttons pass a button option, menus a plain one.
void RadioButtonDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // One device pixel in logical units. At ratio 2 it is 0.5, so a 16 by 16 rectangle holds a
    // circle at 0.5 with diameter 15, leaving room for the outline.
    const qreal d = 1.0 / ratio;
    const QRect& rect = option->rect;
    const QRectF circle(rect.x() + d, rect.y() + d, rect.width() - 2 * d, rect.height() - 2 * d);
    QPen pen;
    pen.setWidthF(d);
    if (!isMenu(widget)) {
        pen.setColor(palette->border());
        painter->setPen(pen);
        painter->setBrush(palette->bg(0));
        painter->drawEllipse(circle);
        if (option->state.testFlag(QStyle::State_MouseOver)) {
            // A transparent pen keeps the tint from drawing a second outline.
            pen.setColor(Qt::transparent);
            painter->setPen(pen);
            painter->setBrush(palette->accentTranslucent());
            painter->drawEllipse(circle);
        }
    }
    if (!option->state.testFlag(QStyle::State_On))
        return;
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    painter->setPen(Qt::NoPen);
    painter->setBrush(enabled ? palette->text(0) : palette->text(2));
    // Half the diameter, inset by a quarter: the 15-wide circle gets a 7.5-wide dot starting at
    // 4.25.
    painter->drawEllipse(QRectF(circle.x() + 0.25 * circle.width(),
                                circle.y() + 0.25 * circle.height(), 0.5 * circle.width(),
                                0.5 * circle.height()));
}

} // namespace mstyle_impl
