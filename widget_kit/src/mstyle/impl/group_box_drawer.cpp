/*
 * Draws group boxes with the base style's layout but its own title colour and frame.
 * drawComplexControl hands the base style a recoloured copy of the option, and the group box
 * frame, when asked for, becomes the common PE_Frame.
 */
#include "mstyle/impl/group_box_drawer.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

GroupBoxDrawer::GroupBoxDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addComplexControl(QStyle::CC_GroupBox);
    addPrimitiveElement(QStyle::PE_FrameGroupBox);
}

void GroupBoxDrawer::drawComplexControl(QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!groupBox) {
        style()->drawComplexControl(control, option, painter, widget);
        return;
    }
    // The platform lays out title and check box; the title takes the palette's
    // text colour whatever the platform would choose.
    QStyleOptionGroupBox copy = *groupBox;
    copy.textColor = paletteOf(widget)->palette().color(colorGroupOf(option), QPalette::Text);
    style()->drawComplexControl(control, &copy, painter, widget);
}

void GroupBoxDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    // The frame follows the viewport, so that is set to the box first. It is not put back here:
    // MStyleImpl saves the painter before it calls a drawer and restores it afterwards.
    setViewportTo(option->rect, painter);
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

} // namespace mstyle_impl
