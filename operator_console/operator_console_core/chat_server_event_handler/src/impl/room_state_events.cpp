#include "room_state_events.h"

namespace chat_server_event_handler_impl {

void StartRoomStateLoadingEvent::execute() {}
void NumberOfTalkersChangedEvent::execute() {}
void EndRoomStateLoadingEvent::execute() {}
void TypingStatusChangedEvent::execute() {}
void RoomLeftEvent::execute() {}
void RoomStatusChangedEvent::execute() {}
void VisitorCallAcceptedByOtherOperatorEvent::execute() {}
void RoomStateChangedEvent::execute() {}
void MonitoredChatClosedEvent::execute() {}
void RoomTranslationStateChangedEvent::execute() {}

} // namespace chat_server_event_handler_impl
