#pragma once

#include "chat_server_event.h"

namespace chat_server_event_handler_impl {

// Text messages created, updated and deleted in a room.

class MessageCreatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MessageDeletedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MessageUpdatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
