/*
 * Registers for push buttons and hands each draw call to style() with the option, painter and
 * widget unchanged, adding no painting itself.
 */
#include "mstyle/impl/push_button_drawer.h"

namespace mstyle_impl {

PushButtonDrawer::PushButtonDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addControlElement(QStyle::CE_PushButton);
}

void PushButtonDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    style()->drawControl(element, option, painter, widget);
}

} // namespace mstyle_impl
