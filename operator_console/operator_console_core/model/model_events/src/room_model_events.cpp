/*
 * Finds the room that a model event concerns. isRoomModelEventType() lists the room and message
 * types, and roomIdOfModelEvent() uses that list as a gate before it casts the event to the class
 * belonging to its type.
 */
#include "room_model_events.h"

#include "text_message_model_events.h"

bool isRoomModelEventType(ModelEventType type)
{
    switch (type.value()) {
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
    case ModelEventType::RoomLoaded:
    case ModelEventType::RoomDisplayNameChanged:
    case ModelEventType::RoomRelationTypeChanged:
    case ModelEventType::RoomStatusChanged:
    case ModelEventType::RoomProactivePendingChanged:
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TypingNickNamesUpdated:
    case ModelEventType::TalkersUpdated:
    case ModelEventType::AcceptVisitorCallCommandSent:
    case ModelEventType::TextMessageDeleted:
    case ModelEventType::TextMessageUpdated:
    case ModelEventType::RoomTranslationSettingsChanged:
        return true;
    // Numbers outside the enumeration also end here.
    default:
        return false;
    }
}

qint64 roomIdOfModelEvent(const ModelEvent& event)
{
    // Keeps the default cast below valid: without this check a VisitorPoolUpdated event would be
    // read as a RoomIdModelEvent.
    if (!isRoomModelEventType(event.type()))
        return -1;
    switch (event.type().value()) {
    case ModelEventType::RoomRelationTypeChanged:
        return static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId();
    case ModelEventType::RoomStatusChanged:
        return static_cast<const RoomStatusChangedModelEvent&>(event).roomId();
    case ModelEventType::TextMessageCreated:
    case ModelEventType::TextMessageDeleted:
    case ModelEventType::TextMessageUpdated:
        return static_cast<const TextMessageIdModelEvent&>(event).roomId();
    // Correct only while each listed type without its own case is carried by a subclass of
    // RoomIdModelEvent.
    default:
        return static_cast<const RoomIdModelEvent&>(event).roomId();
    }
}
