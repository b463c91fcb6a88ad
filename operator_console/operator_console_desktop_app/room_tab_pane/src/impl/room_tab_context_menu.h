#pragma once

#include "context_menu/context_menu_base.h"

class ViewContext;

namespace room_tab_pane_impl {

// The room's actions, opened on a room tab.
class RoomTabContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

} // namespace room_tab_pane_impl
