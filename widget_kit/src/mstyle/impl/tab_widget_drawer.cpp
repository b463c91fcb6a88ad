/*
 * Fills the pane with the window colour of the option's palette and then draws the frame over it,
 * so the fill cannot cover the line.
 */
#include "mstyle/impl/tab_widget_drawer.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

TabWidgetDrawer::TabWidgetDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addPrimitiveElement(QStyle::PE_FrameTabWidget);
}

void TabWidgetDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    painter->fillRect(option->rect, option->palette.color(QPalette::Window));
    // Not restored here; the painter state is saved around the call.
    setViewportTo(option->rect, painter);
    ImageUtil::drawFrame(paletteOf(widget)->faintSeparator(), painter);
}

} // namespace mstyle_impl
