/*
 * Turns server events into changes of the model. A normal event becomes an object from the
 * factory, which is executed once and then deleted. For an oversized event there is only the start
 * of its arguments, so the code works out from the event's name which argument holds the room id,
 * reads it from that start, and leaves a notice in the room or, failing that, a log line.
 */
#include "chat_server_event_handler.h"

#include "impl/chat_server_event.h"
#include "impl/chat_server_event_factory.h"
#include "impl/chat_server_event_handler_texts.h"

#include "model.h"
#include "prime/log_text.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"
#include "time/clock.h"

#include <QDebug>
#include <QStringList>

#include <memory>

using namespace chat_server_event_handler_impl;

namespace {

// The argument that names the event's room; -1 for an event of no room.
int roomArgumentIndex(const QString& chatServerEventName)
{
    static const QStringList roomFirst{
        QStringLiteral("MessageUpdatedEvent"),
        QStringLiteral("MessageDeletedEvent"),
        QStringLiteral("StartRoomStateLoadingEvent"),
        QStringLiteral("NumberOfTalkersChangedEvent"),
        QStringLiteral("TypingStatusChangedEvent"),
        QStringLiteral("RoomLeftEvent"),
        QStringLiteral("RoomStatusChangedEvent"),
        QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"),
        QStringLiteral("RoomStateChangedEvent"),
        QStringLiteral("MonitoredChatClosedEvent"),
        QStringLiteral("RoomTranslationStateChangedEvent"),
        QStringLiteral("ParentBrowserPresenceEvent"),
    };
    // Here the message id comes first and the room id second.
    if (chatServerEventName == QLatin1String("MessageCreatedEvent"))
        return 1;
    return roomFirst.contains(chatServerEventName) ? 0 : -1;
}

// The room id among the plain tokens that begin a cut argument string; 0 when
// a text argument comes first or the head is too short.
qint64 roomIdInArgsHead(const QString& argsHead, int index)
{
    // Skipping empty parts keeps the indexes right when the head begins with a space or has two in
    // a row.
    const QStringList tokens = argsHead.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An index of -1, meaning an event of no room, ends here too.
    if (index < 0 || tokens.size() <= index)
        return 0;
    // A dot marks a token as text. With index 1, "12 100 5000" gives room 100, while "12 a.b 100"
    // gives 0 because the second token has a dot.
    for (int i = 0; i <= index; ++i) {
        if (tokens.at(i).contains(QLatin1Char('.')))
            return 0;
    }
    bool ok = false;
    const qint64 roomId = tokens.at(index).toLongLong(&ok);
    return ok ? roomId : 0;
}

} // namespace

ChatServerEventHandler::ChatServerEventHandler(Model* model, Controller* controller,
                                               Network* network, QObject* parent)
    : QObject(parent)
    , m_pModel(model)
    , m_pController(controller)
    , m_pNetwork(network)
{}

void ChatServerEventHandler::onChatServerEvent(const QString& chatServerEventName,
                                               const QString& argsString)
{
    // The unique_ptr frees the event after execute, so nothing may keep a pointer to it beyond
    // this call.
    const std::unique_ptr<ChatServerEvent> event(ChatServerEventFactory::createEvent(
        chatServerEventName, argsString, m_pModel, m_pController, m_pNetwork));
    if (!event) {
        qCritical() << "m_pChatServerEventFactory->createEvent(..) failed";
        return;
    }
    event->execute();
}

void ChatServerEventHandler::onOversizedChatServerEvent(const QString& chatServerEventName,
                                                        const QString& argsHead)
{
    // Only the head was read: the last token may be cut, and tokens before
    // the room's are read as plain ones.
    const qint64 roomId = roomIdInArgsHead(argsHead, roomArgumentIndex(chatServerEventName));
    // An id of 0 means none was found, and the proactive room is left out on purpose; both end in
    // the log line below, as does an id the pool does not know.
    Room* room = roomId != 0 && roomId != Room::proactiveRoomId
                     ? m_pModel->roomPool()->findRoomById(roomId)
                     : nullptr;
    if (!room) {
        qWarning().noquote() << "Server event too large to show dropped:"
                             << LogText::cut(chatServerEventName + QLatin1Char(' ') + argsHead);
        return;
    }
    qWarning().noquote() << QStringLiteral("Server event too large to show dropped in room %1: %2")
                                .arg(QString::number(roomId), LogText::cut(chatServerEventName));
    // The notice carries the local clock's time, since no time is read from the cut arguments.
    room->textMessagePool()->addLocalNotice(roomId, ChatServerEventHandlerTexts::messageTooLarge(),
                                            Clock::currentMSecsSinceEpoch());
}
