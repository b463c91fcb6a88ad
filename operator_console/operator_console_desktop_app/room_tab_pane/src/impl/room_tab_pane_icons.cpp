#include "impl/room_tab_pane_icons.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initRoomTabPaneResources()
{
    Q_INIT_RESOURCE(room_tab_pane);
}

namespace room_tab_pane_impl {

const SvgIcon& Icons::newMessage()
{
    return set().newMessage;
}

const SvgIcon& Icons::leaveRoomButton()
{
    return set().leaveRoomButton;
}

const Icons::Set& Icons::set()
{
    static const Set icons;
    return icons;
}

Icons::Set::Set()
{
    // A static library's resources are not registered before main.
    initRoomTabPaneResources();
    newMessage = SvgIcon::fromFile(QStringLiteral(":/room_tab_pane_impl/new-message.svg"));
    leaveRoomButton =
        SvgIcon::fromFile(QStringLiteral(":/room_tab_pane_impl/leave-room-button.svg"));
}

} // namespace room_tab_pane_impl
