#pragma once

#include "room_tab_pane_config.h"

class ProfileUpdatedEvent;

namespace room_tab_pane_impl {

// Whether the update changed one switch of the room tab pane's settings.
bool roomTabPaneSwitchChanged(const ProfileUpdatedEvent& event,
                              bool RoomTabPaneConfig::*roomTabPaneSwitch);

} // namespace room_tab_pane_impl
