#pragma once

#include "room_tab_pane_config.h"

#include <QtGlobal>

class ModelEvent;
class ProfileUpdatedEvent;

namespace room_tab_pane_impl {

// The room of the events a tab's widgets listen for: that of a name, relation, status,
// typing or message event; -1 for any other kind.
qint64 roomIdOf(const ModelEvent& event);

// Whether the update changed one switch of the room tab pane's settings.
bool roomTabPaneSwitchChanged(const ProfileUpdatedEvent& event,
                              bool RoomTabPaneConfig::*roomTabPaneSwitch);

} // namespace room_tab_pane_impl
