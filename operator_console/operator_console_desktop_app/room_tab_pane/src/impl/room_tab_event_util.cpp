/*
 * Reads one switch, chosen by a pointer to member, from the old and the new config sections and
 * compares the two values.
 */
#include "impl/room_tab_event_util.h"

#include "profile_updated_event.h"

namespace room_tab_pane_impl {

bool roomTabPaneSwitchChanged(const ProfileUpdatedEvent& event,
                              bool RoomTabPaneConfig::*roomTabPaneSwitch)
{
    return RoomTabPaneConfig::getFrom(event.oldConfigSections()).*roomTabPaneSwitch !=
           RoomTabPaneConfig::getFrom(event.newConfigSections()).*roomTabPaneSwitch;
}

} // namespace room_tab_pane_impl
