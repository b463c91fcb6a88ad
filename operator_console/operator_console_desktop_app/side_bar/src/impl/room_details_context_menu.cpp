/*
 * Offers one action that puts the room details' text on the clipboard. The text is gathered when
 * the action is triggered, not when the menu is made.
 */
#include "room_details_context_menu.h"

#include "room_details.h"
#include "side_bar_texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace side_bar_impl {

RoomDetailsContextMenu::RoomDetailsContextMenu(RoomDetails* roomDetails)
    : ContextMenuBase(roomDetails)
    , m_roomDetails(roomDetails)
    , m_copyRoomDetails(addAction(SideBarTexts::copyRoomDetails()))
{
    // Asked at each opening, since the current room may have changed since construction.
    connect(this, &QMenu::aboutToShow, this,
            [this] { m_copyRoomDetails->setEnabled(m_roomDetails->hasCurrentRoom()); });
    connect(m_copyRoomDetails, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(m_roomDetails->detailsText(), QClipboard::Clipboard);
    });
}

} // namespace side_bar_impl
