/*
 * Wraps the bar's contents in a frameless, transparent area that scrolls only vertically.
 */
#include "impl/left_tool_bar_scroll_area.h"

#include "impl/inner_widget.h"

#include "mscroll/m_scroll_bar.h"

namespace left_tool_bar_impl {

LeftToolBarScrollArea::LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent)
    : QScrollArea(parent)
    , m_innerWidget(new InnerWidget(viewContext, this))
{
    // Lets the contents grow with the viewport; the stretch between the upper and lower buttons
    // gets its height from this.
    setWidgetResizable(true);
    setWidget(m_innerWidget);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(0);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

} // namespace left_tool_bar_impl
