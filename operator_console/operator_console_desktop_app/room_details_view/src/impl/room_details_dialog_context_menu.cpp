/*
 * Fills the menu with the page's shared actions, so its entries run the same code as the page's
 * buttons.
 */
#include "impl/room_details_dialog_context_menu.h"

#include "impl/room_details_dialog_actions.h"

#include <QTextBrowser>
#include <QTextCursor>

namespace room_details_dialog {

RoomDetailsDialogContextMenu::RoomDetailsDialogContextMenu(Actions* actions, QTextBrowser* browser)
    : ContextMenuBase(browser)
{
    addAction(actions->selectAllAction());
    // Checked only while the menu is built, so each opening needs a new menu.
    if (!browser->textCursor().selectedText().isEmpty())
        addAction(actions->copySelectedTextAction());
    addSeparator();
    addAction(actions->copyRoomDetailsAction());
    addAction(actions->saveRoomDetailsAction());
}

} // namespace room_details_dialog

#include "moc_room_details_dialog_context_menu.cpp"
