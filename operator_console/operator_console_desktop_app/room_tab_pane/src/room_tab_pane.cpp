/*
 * Creates the implementation, so callers need only the public header.
 */
#include "room_tab_pane.h"

#include "impl/room_tab_pane_impl.h"

RoomTabPane* RoomTabPane::create(ViewContext* viewContext, QWidget* parent)
{
    return new room_tab_pane_impl::RoomTabPaneImpl(viewContext, parent);
}
