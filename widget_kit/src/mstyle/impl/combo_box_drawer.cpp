/*
 * Paints a combo box as a flat fill, the common frame and a small down triangle, while the base
 * style still decides where the arrow goes and draws the current text. Both methods need a
 * QStyleOptionComboBox and pass other options on unchanged.
 */
#include "mstyle/impl/combo_box_drawer.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

ComboBoxDrawer::ComboBoxDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addComplexControl(QStyle::CC_ComboBox);
    addControlElement(QStyle::CE_ComboBoxLabel);
}

void ComboBoxDrawer::drawComplexControl(QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // style() is the base style; asking proxyStyle() for the same control would lead back to this
    // drawer without end.
    if (!comboBox) {
        style()->drawComplexControl(control, option, painter, widget);
        return;
    }
    const MPalette* palette = paletteOf(widget);
    // Both flags are needed, so a disabled box under the mouse keeps its plain base colour.
    const bool hovered = option->state.testFlag(QStyle::State_MouseOver) &&
                         option->state.testFlag(QStyle::State_Enabled);
    painter->fillRect(option->rect,
                      hovered ? palette->accentTranslucent()
                              : palette->palette().color(colorGroupOf(option), QPalette::Base));
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);

    const QRect arrowBox =
        style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxArrow, widget);
    fillTriangle(arrowBox, dpiInfoOf(widget).squareSize(8), Qt::DownArrow, palette->text(2),
                 painter);
}

void ComboBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!comboBox) {
        style()->drawControl(element, option, painter, widget);
        return;
    }
    // The frame shows the focus; no focus rectangle around the current text.
    QStyleOptionComboBox copy = *comboBox;
    // Only the copy loses the flag; the caller's option stays as it was.
    copy.state &= ~QStyle::State_HasFocus;
    style()->drawControl(element, &copy, painter, widget);
}

} // namespace mstyle_impl
