#include "impl/leave_room_button.h"

#include "impl/room_tab_pane_icons.h"

#include "room_actions.h"
#include "view_context.h"

#include "mbutton/m_button_style_light_small.h"

namespace room_tab_pane_impl {

LeaveRoomButton::LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(Icons::leaveRoomButton(), parent)
{
    setButtonStyle(MButtonStyleLightSmall::defaultStyle());
    if (RoomActions* actions = viewContext->roomActions(roomId))
        setAction(actions->leaveRoomAction(), false);
}

} // namespace room_tab_pane_impl
