#pragma once

#include <QString>

class Controller;
class Model;
class Network;

namespace chat_server_event_handler_impl {

class ChatServerEvent;

// Picks the event class by the event's exact, case-sensitive name.
class ChatServerEventFactory
{
public:
    // A new initialised event the caller owns; null (logged) when the argument
    // string does not parse or no class serves the name.
    static ChatServerEvent* createEvent(const QString& chatServerEventName,
                                        const QString& argsString, Model* model,
                                        Controller* controller, Network* network);
    // A new uninitialised event, or null.
    static ChatServerEvent* createEventByName(const QString& chatServerEventName);
};

} // namespace chat_server_event_handler_impl
