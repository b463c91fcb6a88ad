/*
 * Sets up a vertical-only scroller around a given widget, with its own scroll bar and a clear
 * background.
 */
#include "impl/room_tab_pane_scroll_area.h"

#include "mscroll/m_scroll_bar.h"

#include <QPalette>

namespace room_tab_pane_impl {

RoomTabPaneScrollArea::RoomTabPaneScrollArea(QWidget* scrolledWidget, QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(scrolledWidget);
    // The widget follows the viewport's width; with the horizontal bar off, a wider one could not
    // be scrolled sideways.
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The pane's own background shows through.
    QPalette transparent = palette();
    transparent.setColor(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

} // namespace room_tab_pane_impl
