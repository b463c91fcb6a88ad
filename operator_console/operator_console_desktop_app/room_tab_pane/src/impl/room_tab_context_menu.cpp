/*
 * Fills a context menu with the actions the view context holds for one room, and adds none when it
 * holds none.
 */
#include "impl/room_tab_context_menu.h"

#include "room_actions.h"
#include "view_context.h"

namespace room_tab_pane_impl {

RoomTabContextMenu::RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    if (RoomActions* actions = viewContext->roomActions(roomId))
        actions->addActionsTo(this);
}

} // namespace room_tab_pane_impl
