#include "text_message_events.h"

namespace chat_server_event_handler_impl {

void MessageCreatedEvent::execute() {}
void MessageDeletedEvent::execute() {}
void MessageUpdatedEvent::execute() {}

} // namespace chat_server_event_handler_impl
