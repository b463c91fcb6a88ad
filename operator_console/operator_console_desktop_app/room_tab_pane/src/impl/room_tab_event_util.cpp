#include "impl/room_tab_event_util.h"

#include "model_event.h"
#include "profile_updated_event.h"
#include "room_model_events.h"
#include "text_message_model_events.h"

namespace room_tab_pane_impl {

qint64 roomIdOf(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDisplayNameChanged:
    case ModelEventType::TypingNickNamesUpdated:
        return static_cast<const RoomIdModelEvent&>(event).roomId();
    case ModelEventType::RoomRelationTypeChanged:
        return static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId();
    case ModelEventType::RoomStatusChanged:
        return static_cast<const RoomStatusChangedModelEvent&>(event).roomId();
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TextMessageDeleted:
    case ModelEventType::TextMessageUpdated:
        return static_cast<const TextMessageIdModelEvent&>(event).roomId();
    default:
        return -1;
    }
}

bool roomTabPaneSwitchChanged(const ProfileUpdatedEvent& event,
                              bool RoomTabPaneConfig::*roomTabPaneSwitch)
{
    return RoomTabPaneConfig::getFrom(event.oldConfigSections()).*roomTabPaneSwitch !=
           RoomTabPaneConfig::getFrom(event.newConfigSections()).*roomTabPaneSwitch;
}

} // namespace room_tab_pane_impl
