#pragma once

#include "context_menu/context_menu_base.h"

namespace side_bar_impl {

class RoomDetails;

// "Copy Room Details": the page's summary to the clipboard; enabled while
// the profile has a current room. Deletes itself when closed.
class RoomDetailsContextMenu : public ContextMenuBase
{
public:
    explicit RoomDetailsContextMenu(RoomDetails* roomDetails);

    QAction* copyRoomDetailsAction() const { return m_copyRoomDetails; }

private:
    RoomDetails* m_roomDetails;
    QAction* m_copyRoomDetails;
};

} // namespace side_bar_impl
