#pragma once

#include "chat_server_event.h"

namespace chat_server_event_handler_impl {

// The account's state for one login: its frame, the operators, the canned
// responses, who chats where and the own presence.

class StartOperatorConsoleStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class LoadCannedResponseTitlesAndTextsEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class ServerCompanyStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class CaughtVisitorsChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class EndOperatorConsoleStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class PresenceStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
