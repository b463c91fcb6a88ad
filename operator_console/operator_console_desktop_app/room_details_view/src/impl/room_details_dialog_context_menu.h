#pragma once

#include "context_menu/context_menu_base.h"

class QTextBrowser;

namespace room_details_dialog {

class Actions;

// The page's menu: select all, copy the selection (while there is one), then
// copy and save the whole page. Deletes itself when closed.
class RoomDetailsDialogContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    RoomDetailsDialogContextMenu(Actions* actions, QTextBrowser* browser);
};

} // namespace room_details_dialog
