/*
 * Declares subclasses that add nothing to ChatServerEvent but their own execute. The arguments and
 * pointers they work on sit in the base class, so an object is of use only after init. None of
 * them has Q_OBJECT, so Qt's meta-object system reports them as ChatServerEvent.
 */
#pragma once

#include "chat_server_event.h"

namespace chat_server_event_handler_impl {

// Events about the logged-in operator and the account rather than one room.
// Four accepted names do nothing on this side.

class SyncEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorForceLogoutEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorBillingMessageEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class ParentBrowserPresenceEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class ControllerError : public ChatServerEvent
{
public:
    void execute() override;
};

class LoadAccessRestrictionsIpAddressesEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorPermissionsEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class PlaySoundEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorCallAcceptedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorLoginError : public ChatServerEvent
{
public:
    void execute() override;
};

// Spelled exactly like the event name that selects it in the factory's table.
class ldims : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
