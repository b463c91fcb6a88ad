/*
 * Paints a spin box in layers: the field, the frame, the two buttons and last the line beside
 * them. The buttons go back to the application style as primitives, each with its own rectangle in
 * a copied option. The arrow kinds are registered by this drawer and so arrive in its
 * drawPrimitive; the plus and minus kinds are not registered here.
 */
#include "mstyle/impl/spin_box_drawer.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

SpinBoxDrawer::SpinBoxDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addComplexControl(QStyle::CC_SpinBox);
    addPrimitiveElement(QStyle::PE_IndicatorSpinUp);
    addPrimitiveElement(QStyle::PE_IndicatorSpinDown);
}

void SpinBoxDrawer::drawComplexControl(QStyle::ComplexControl control,
                                       const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spinBox) {
        // An option of another type goes to the platform style as it came; proxyStyle() would lead
        // back to this method.
        style()->drawComplexControl(control, option, painter, widget);
        return;
    }
    const MPalette* palette = paletteOf(widget);
    QStyleOptionSpinBox copy = *spinBox;
    painter->setPen(Qt::NoPen);
    painter->fillRect(option->rect, palette->palette().color(colorGroupOf(option), QPalette::Base));

    if (spinBox->frame) {
        const QRect frame =
            style()->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxFrame, widget);
        // The viewport set for the frame must be undone before the buttons are drawn.
        painter->save();
        setViewportTo(frame, painter);
        proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }

    if (spinBox->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const bool arrows = spinBox->buttonSymbols == QAbstractSpinBox::UpDownArrows;
    // Both button rectangles are asked for while copy.rect is still the whole spin box. The style
    // places them relative to that rectangle, so the assignments to copy.rect must come after both
    // calls.
    const QRect up =
        style()->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxUp, widget);
    const QRect down =
        style()->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxDown, widget);
    copy.rect = up;
    proxyStyle()->drawPrimitive(arrows ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinPlus,
                                &copy, painter, widget);
    copy.rect = down;
    proxyStyle()->drawPrimitive(arrows ? QStyle::PE_IndicatorSpinDown
                                       : QStyle::PE_IndicatorSpinMinus,
                                &copy, painter, widget);

    // A hairline between the text and the buttons.
    painter->save();
    // The viewport runs from the left of the buttons to the right of the control at full height,
    // so its left edge is where the line belongs.
    setViewportTo(QRect(QPoint(up.left(), option->rect.top()),
                        QPoint(option->rect.right(), option->rect.bottom())),
                  painter);
    ImageUtil::drawFrameSides(palette->border(), Qt::LeftEdge, painter);
    painter->restore();
}

void SpinBoxDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    // The cursor decides, not the option: the spin box reports hover for the
    // whole control, not per button.
    const bool hovered = widget && option->rect.contains(widget->mapFromGlobal(QCursor::pos()));
    painter->fillRect(option->rect,
                      hovered ? palette->accentTranslucent()
                              : palette->palette().color(colorGroupOf(option), QPalette::Base));
    // An element other than the up indicator gets the down arrow.
    fillTriangle(option->rect, dpiInfoOf(widget).scaled(QSize(7, 4)),
                 element == QStyle::PE_IndicatorSpinUp ? Qt::UpArrow : Qt::DownArrow,
                 palette->text(1), painter);
}

} // namespace mstyle_impl
