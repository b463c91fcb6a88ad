/*
 * Declares one handler class for each server event about chat rooms, from loading their state and
 * counting talkers to leaving, closing and translating them. Each class adds only its own
 * execute() to ChatServerEvent and no data members, so a handler has just the state its base class
 * gives it, and a new room event takes another class of the same shape.
 */
#pragma once

#include "chat_server_event.h"

namespace chat_server_event_handler_impl {

// The rooms: their state, talkers, typing, status and translation, and the
// ways a room goes.

class StartRoomStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class NumberOfTalkersChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class EndRoomStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class TypingStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomLeftEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorCallAcceptedByOtherOperatorEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MonitoredChatClosedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomTranslationStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
