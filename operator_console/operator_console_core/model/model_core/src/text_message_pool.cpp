/*
 * Keeps one room's messages in a list sorted by id; lookup, insertion and the check for duplicates
 * all rest on the same binary search. Adding, updating and removing each adjust the running sums
 * together with the list and announce the change afterwards, so a listener sees both in step. The
 * console's own notices get ids at the end of the list and enter by the same path as other
 * messages.
 */
#include "text_message_pool.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_model_events.h"

#include <QDebug>

#include <algorithm>

TextMessagePool::TextMessagePool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{}

void TextMessagePool::addTextMessage(const TextMessage& textMessage)
{
    // The list stays sorted, so inserting in place keeps the order a full sort would give.
    const auto position = lowerBound(textMessage.textMessageId());
    // The end must be ruled out before the position is read. Returning here also keeps a repeated
    // message out of the sums, the room's count and the events.
    if (position != m_textMessages.cend() &&
        position->textMessageId() == textMessage.textMessageId())
        return;
    // Insert takes an index, hence the subtraction. With 10, 20 and 30 held, adding 25 finds the
    // position of 30 and inserts at index 2.
    m_textMessages.insert(position - m_textMessages.cbegin(), textMessage);
    countInSums(textMessage, 1);
    if (textMessage.senderSessionId() != m_model->myOperatorSessionId())
        incrementRoomNewIncomingMessagesCount(textMessage.roomId());
    emit modelEvent(
        TextMessageCreatedModelEvent(textMessage.textMessageId(), textMessage.roomId()));
}

// The first notice gets the first local id, or one above the last message if that is higher; a
// second notice directly after it gets the next id.
TextMessage TextMessagePool::addLocalNotice(qint64 roomId, const QString& text,
                                            qint64 createdUtcMillis)
{
    // The list is sorted: its last message holds the highest id.
    const qint64 id = m_textMessages.isEmpty()
                          ? TextMessage::firstLocalTextMessageId
                          : std::max(TextMessage::firstLocalTextMessageId,
                                     m_textMessages.last().textMessageId() + 1);
    const TextMessage notice(id, roomId, -1, createdUtcMillis, 0, -1, QString(), 0, text, QString(),
                             TextMessageType::System, 0);
    // The id is above every one held, so the message cannot be dropped as a duplicate and lands at
    // the end.
    addTextMessage(notice);
    return notice;
}

void TextMessagePool::updateTextMessage(const TextMessage& textMessage)
{
    const qsizetype index = indexOf(textMessage.textMessageId());
    if (index < 0) {
        qDebug().nospace() << "TextMessage not found by textMessageId: "
                           << textMessage.textMessageId();
        return;
    }
    // The old message must be counted out before it is overwritten, as its update value may
    // differ. Going from 3 to 5 raises that sum by 2. The id is unchanged, so the list stays
    // sorted.
    countInSums(m_textMessages.at(index), -1);
    m_textMessages[index] = textMessage;
    countInSums(textMessage, 1);
    emit modelEvent(
        TextMessageUpdatedModelEvent(textMessage.textMessageId(), textMessage.roomId()));
}

void TextMessagePool::removeTextMessageByTextMessageId(qint64 textMessageId)
{
    const qsizetype index = indexOf(textMessageId);
    if (index < 0) {
        qDebug().nospace() << "TextMessage not found by textMessageId: " << textMessageId;
        return;
    }
    // Taken out as a copy, because the sums and the event still need its values.
    const TextMessage removed = m_textMessages.takeAt(index);
    countInSums(removed, -1);
    const qint64 roomId = removed.roomId();
    emit modelEvent(TextMessageDeletedModelEvent(textMessageId, roomId));
}

TextMessage TextMessagePool::findTextMessageById(qint64 textMessageId) const
{
    const qsizetype index = indexOf(textMessageId);
    return index < 0 ? TextMessage() : m_textMessages.at(index);
}

TextMessage TextMessagePool::lastTextMessage() const
{
    // Walks back from the newest, so it passes only the system messages at the end of the list.
    for (auto it = m_textMessages.crbegin(); it != m_textMessages.crend(); ++it) {
        if (it->type() != TextMessageType::System)
            return *it;
    }
    return TextMessage();
}

qint64 TextMessagePool::firstServerTextMessageId() const
{
    // Local messages have the highest ids: this stops at the first one in practice.
    for (const TextMessage& message : m_textMessages) {
        if (!message.isLocal())
            return message.textMessageId();
    }
    return 0;
}

void TextMessagePool::countInSums(const TextMessage& textMessage, int sign)
{
    // Skipped in both directions, so a local message that goes takes nothing out that was never
    // put in.
    if (textMessage.isLocal())
        return;
    // Unsigned arithmetic wraps, so multiplying by the largest value subtracts: a sum of 30 with
    // id 10 counted out becomes 20.
    const quint64 factor = sign > 0 ? 1 : quint64(-1);
    m_serverMessageSums.textMessageIds += factor * quint64(textMessage.textMessageId());
    m_serverMessageSums.updateValues += factor * quint64(textMessage.updateValue());
    m_serverMessageSums.count += sign;
}

TextMessageList::const_iterator TextMessagePool::lowerBound(qint64 textMessageId) const
{
    // Correct only while the list is ascending by id, which is why each insertion goes to the
    // position found here.
    return std::lower_bound(
        m_textMessages.cbegin(), m_textMessages.cend(), textMessageId,
        [](const TextMessage& message, qint64 id) { return message.textMessageId() < id; });
}

qsizetype TextMessagePool::indexOf(qint64 textMessageId) const
{
    const auto position = lowerBound(textMessageId);
    // For a missing id the position is that of the next higher one: among 10, 20 and 30, searching
    // 25 finds 30. Hence the comparison.
    if (position == m_textMessages.cend() || position->textMessageId() != textMessageId)
        return -1;
    return position - m_textMessages.cbegin();
}

void TextMessagePool::incrementRoomNewIncomingMessagesCount(qint64 roomId)
{
    // The count lives in the room, not here. When the room is gone the message stays added and
    // only the count is skipped.
    Room* room = m_model->roomPool()->findRoomById(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId=" << roomId;
        return;
    }
    if (room->isRoomStateLoaded())
        room->incrementNewIncomingMessagesCount();
}
