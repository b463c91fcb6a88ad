/*
 * Carries the server's message creations, edits and deletions over to the message pool of the room
 * concerned. Each handler reads its arguments by position into locals, logs and gives up if one
 * cannot be read, looks up the room, and only then touches the pool. Text and translation pass
 * through ServerTextUtil on the way in, so the pool receives display text. An update applies only
 * to a message the pool already holds.
 */
#include "text_message_events.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "server_text_util.h"
#include "text_message.h"
#include "text_message_pool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageCreatedEvent::execute()
{
    qint64 textMessageId = 0;
    qint64 roomId = 0;
    qint64 createdUtcMillis = 0;
    qint64 senderSessionId = 0;
    QString nickName;
    qint64 creationValue = 0;
    QString text;
    QString typeName;
    qint64 senderOperatorNumber = 0;
    qint64 editedUtcMillis = 0;
    QString translatedText;
    qint64 updateValue = 0;
    // Arguments 8 and 9 are never read, but the list must reach 13.
    if (!m_args.getInt64(0, &textMessageId) || !m_args.getInt64(1, &roomId) ||
        !m_args.getInt64(2, &createdUtcMillis) || !m_args.getInt64(3, &senderSessionId) ||
        !m_args.getString(4, &nickName) || !m_args.getInt64(5, &creationValue) ||
        !m_args.getString(6, &text) || !m_args.getString(7, &typeName) ||
        !m_args.getInt64(10, &senderOperatorNumber) || !m_args.getInt64(11, &editedUtcMillis) ||
        !m_args.getString(12, &translatedText) || !m_args.getInt64(13, &updateValue)) {
        logInvalidArgs();
        return;
    }
    nickName = nickName.trimmed();
    typeName = typeName.trimmed();
    Room* room = findServerRoom(roomId);
    // A message for a room that is not there is dropped with a warning; no room is created for it.
    if (!room) {
        qWarning() << "Room not found by roomId=" << roomId << ". Probably room has been deleted.";
        return;
    }
    // A re-sent message is kept as it was; converting its text again would be
    // wasted on what may be a long text.
    if (!room->textMessagePool()->findTextMessageById(textMessageId).isNull())
        return;
    text = ServerTextUtil::convertServerText(text);
    translatedText = ServerTextUtil::convertServerText(translatedText);
    room->textMessagePool()->addTextMessage(
        TextMessage(textMessageId, roomId, senderOperatorNumber, createdUtcMillis, editedUtcMillis,
                    senderSessionId, nickName, creationValue, text, translatedText,
                    TextMessageType::fromName(typeName), updateValue));
}

void MessageUpdatedEvent::execute()
{
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    qint64 updateValue = 0;
    qint64 editedUtcMillis = 0;
    QString text;
    QString translatedText;
    // The room id comes first here and the message id second, the other way round from creation.
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId) ||
        !m_args.getInt64(2, &updateValue) || !m_args.getInt64(3, &editedUtcMillis) ||
        !m_args.getString(4, &text) || !m_args.getString(5, &translatedText)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qWarning() << "Room not found by roomId=" << roomId;
        return;
    }
    // The event carries only the new texts, the edit time and the update value. The stored message
    // supplies the rest, so it must be found before a replacement can be built.
    const TextMessage stored = room->textMessagePool()->findTextMessageById(textMessageId);
    if (stored.isNull()) {
        qWarning() << "TextMessage not found by textMessageId=" << textMessageId;
        return;
    }
    text = ServerTextUtil::convertServerText(text);
    translatedText = ServerTextUtil::convertServerText(translatedText);
    // The pool gets a whole new message rather than single changes: sender, nick name, type and
    // creation data are copied from the stored one, and a field left out here would be lost on
    // every edit.
    room->textMessagePool()->updateTextMessage(TextMessage(
        stored.textMessageId(), stored.roomId(), stored.senderOperatorNumber(),
        stored.createdUtcMillis(), editedUtcMillis, stored.senderSessionId(), stored.nickName(),
        stored.creationValue(), text, translatedText, stored.type(), updateValue));
}

void MessageDeletedEvent::execute()
{
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId)) {
        logInvalidArgs();
        return;
    }
    Room* room = findServerRoom(roomId);
    if (!room) {
        qWarning() << "Room not found by roomId=" << roomId << ". Probably room has been deleted.";
        return;
    }
    // The id goes to the pool without a lookup first, so unlike an update, a deletion logs nothing
    // here when the message is not in the room.
    room->textMessagePool()->removeTextMessageByTextMessageId(textMessageId);
}

} // namespace chat_server_event_handler_impl
