#pragma once

#include "icons/svg_icon.h"

namespace room_tab_pane_impl {

// The module's pictures, loaded on first use.
class Icons
{
public:
    static const SvgIcon& newMessage();
    static const SvgIcon& leaveRoomButton();

private:
    struct Set
    {
        Set();
        SvgIcon newMessage;
        SvgIcon leaveRoomButton;
    };
    static const Set& set();
};

} // namespace room_tab_pane_impl
