#include "mstyle/impl/line_edit_drawer.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

LineEditDrawer::LineEditDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addPrimitiveElement(QStyle::PE_PanelLineEdit);
    addPrimitiveElement(QStyle::PE_FrameLineEdit);
}

void LineEditDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::PE_PanelLineEdit) {
        // The widget's own palette, which the palette watcher keeps equal to
        // its window's.
        const QPalette& palette = widget ? widget->palette() : option->palette;
        painter->fillRect(option->rect, palette.color(colorGroupOf(option), QPalette::Base));
        proxyStyle()->drawPrimitive(QStyle::PE_FrameLineEdit, option, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame) {
        style()->drawPrimitive(element, option, painter, widget);
        return;
    }
    // Frameless line edits, such as the one inside an editable combo box, stay frameless.
    if (frame->lineWidth > 0)
        proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

} // namespace mstyle_impl
