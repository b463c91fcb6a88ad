/*
 * Turns an event name and an argument string into an initialised event object. The string is
 * parsed first, then the name is looked up in a fixed table of names and creator functions, and
 * the object found is given the arguments and the console objects. Either failure is logged with
 * the offending text cut and gives null, so a caller has to check the result before using it. A
 * new event class needs an entry in the table and a new number in the assertion below it.
 */
#include "chat_server_event_factory.h"

#include "console_state_events.h"
#include "operator_level_events.h"
#include "prime/log_text.h"
#include "room_state_events.h"
#include "text_message_events.h"
#include "visitor_events.h"

#include <QDebug>

#include <iterator>

namespace chat_server_event_handler_impl {

namespace {

// Gives every event class a plain function of one signature, which the table can hold; the address
// of a constructor cannot be taken. The caller owns the object.
template <typename Event>
ChatServerEvent* create()
{
    return new Event;
}

struct EventClass
{
    // A view, not a copy: it has to refer to text that lives as long as the table, as a string
    // literal does.
    QLatin1String name;
    ChatServerEvent* (*create)();
};

// In the server's order; names compare whole and case-sensitively.
const EventClass kEventClasses[] = {
    {QLatin1String("StartOperatorConsoleStateLoadingEvent"),
     create<StartOperatorConsoleStateLoadingEvent>},
    {QLatin1String("LoadCannedResponseTitlesAndTextsEvent"),
     create<LoadCannedResponseTitlesAndTextsEvent>},
    {QLatin1String("ServerCompanyStateChangedEvent"), create<ServerCompanyStateChangedEvent>},
    {QLatin1String("CaughtVisitorsChangedEvent"), create<CaughtVisitorsChangedEvent>},
    {QLatin1String("EndOperatorConsoleStateLoadingEvent"),
     create<EndOperatorConsoleStateLoadingEvent>},
    {QLatin1String("PresenceStatusChangedEvent"), create<PresenceStatusChangedEvent>},
    {QLatin1String("StartVisitorPoolLoadingEvent"), create<StartVisitorPoolLoadingEvent>},
    {QLatin1String("VisitorUpdateEvent"), create<VisitorUpdateEvent>},
    {QLatin1String("EndVisitorPoolLoadingEvent"), create<EndVisitorPoolLoadingEvent>},
    {QLatin1String("VisitorNavigationsUpdateEvent"), create<VisitorNavigationsUpdateEvent>},
    {QLatin1String("PlaySoundEvent"), create<PlaySoundEvent>},
    {QLatin1String("StartRoomStateLoadingEvent"), create<StartRoomStateLoadingEvent>},
    {QLatin1String("NumberOfTalkersChangedEvent"), create<NumberOfTalkersChangedEvent>},
    {QLatin1String("EndRoomStateLoadingEvent"), create<EndRoomStateLoadingEvent>},
    {QLatin1String("MessageCreatedEvent"), create<MessageCreatedEvent>},
    {QLatin1String("SyncEvent"), create<SyncEvent>},
    {QLatin1String("TypingStatusChangedEvent"), create<TypingStatusChangedEvent>},
    {QLatin1String("RoomLeftEvent"), create<RoomLeftEvent>},
    {QLatin1String("RoomStatusChangedEvent"), create<RoomStatusChangedEvent>},
    {QLatin1String("VisitorCallAcceptedEvent"), create<VisitorCallAcceptedEvent>},
    {QLatin1String("VisitorCallAcceptedByOtherOperatorEvent"),
     create<VisitorCallAcceptedByOtherOperatorEvent>},
    {QLatin1String("OperatorLoginError"), create<OperatorLoginError>},
    {QLatin1String("OperatorForceLogoutEvent"), create<OperatorForceLogoutEvent>},
    {QLatin1String("OperatorBillingMessageEvent"), create<OperatorBillingMessageEvent>},
    {QLatin1String("RoomStateChangedEvent"), create<RoomStateChangedEvent>},
    {QLatin1String("ParentBrowserPresenceEvent"), create<ParentBrowserPresenceEvent>},
    {QLatin1String("ControllerError"), create<ControllerError>},
    {QLatin1String("ldims"), create<ldims>},
    {QLatin1String("LoadAccessRestrictionsIpAddressesEvent"),
     create<LoadAccessRestrictionsIpAddressesEvent>},
    {QLatin1String("OperatorPermissionsEvent"), create<OperatorPermissionsEvent>},
    {QLatin1String("MessageDeletedEvent"), create<MessageDeletedEvent>},
    {QLatin1String("MonitoredChatClosedEvent"), create<MonitoredChatClosedEvent>},
    {QLatin1String("MessageUpdatedEvent"), create<MessageUpdatedEvent>},
    {QLatin1String("RoomTranslationStateChangedEvent"), create<RoomTranslationStateChangedEvent>},
};

// Stops the build when an entry is added or lost without this number being changed too. It checks
// the count only, not that names are distinct or paired with the right class.
static_assert(std::size(kEventClasses) == 34);

} // namespace

ChatServerEvent* ChatServerEventFactory::createEvent(const QString& chatServerEventName,
                                                     const QString& argsString, Model* model,
                                                     Controller* controller, Network* network)
{
    Args args;
    // Parsed before the name is looked up, so that a bad argument string leaves no event object to
    // delete. If both are bad, only the arguments are logged.
    if (!args.loadFromArgsString(argsString)) {
        qCritical().noquote() << "Invalid argsString=" + LogText::cut(argsString);
        return nullptr;
    }
    ChatServerEvent* event = createEventByName(chatServerEventName);
    if (!event) {
        qCritical().noquote() << "Unexpected chatServerEventName:"
                              << LogText::cut(chatServerEventName);
        return nullptr;
    }
    // Until this call the event's pointers to model, controller and network are null, so it must
    // not be executed earlier.
    event->init(args, model, controller, network);
    return event;
}

ChatServerEvent* ChatServerEventFactory::createEventByName(const QString& chatServerEventName)
{
    // A linear search in which the first match wins: "SyncEvent" is found at the sixteenth entry,
    // "syncEvent" at none.
    for (const EventClass& eventClass : kEventClasses) {
        if (chatServerEventName == eventClass.name)
            return eventClass.create();
    }
    return nullptr;
}

} // namespace chat_server_event_handler_impl
