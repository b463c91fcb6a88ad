/*
 * Fills a message from its decoded values and gives a room's message list its searches, filters
 * and sorting. The searches walk the list from the front and do not rely on its order, so they
 * work before sortByTextMessageId as well as after it. The filters return new lists and leave the
 * source as it was.
 */
#include "text_message.h"

#include <algorithm>

TextMessage::TextMessage(qint64 textMessageId, qint64 roomId, qint64 senderOperatorNumber,
                         qint64 createdUtcMillis, qint64 editedUtcMillis, qint64 senderSessionId,
                         const QString& nickName, qint64 creationValue, const QString& text,
                         const QString& translatedText, TextMessageType type, qint64 updateValue)
    : m_isNull(false)
    , m_textMessageId(textMessageId)
    , m_roomId(roomId)
    , m_senderOperatorNumber(senderOperatorNumber)
    , m_createdUtcMillis(createdUtcMillis)
    , m_editedUtcMillis(editedUtcMillis)
    , m_senderSessionId(senderSessionId)
    , m_nickName(nickName)
    , m_creationValue(creationValue)
    , m_text(text)
    , m_translatedText(translatedText)
    , m_type(type)
    , m_updateValue(updateValue)
{}

bool TextMessage::isServiceMessage() const
{
    // The type alone is not enough: a null message is of type System too and fails here on its
    // sender number 0. The nickname has to match exactly, including case.
    return m_type == TextMessageType::System && m_senderOperatorNumber == -1 &&
           m_senderSessionId == -1 && m_nickName == QLatin1String("System");
}

TextMessage TextMessageList::findById(qint64 textMessageId) const
{
    const qsizetype index = indexOfTextMessageId(textMessageId);
    return index < 0 ? TextMessage() : at(index);
}

qsizetype TextMessageList::indexOfTextMessageId(qint64 textMessageId) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).textMessageId() == textMessageId)
            return i;
    }
    return -1;
}

TextMessageList TextMessageList::filterBySenderOperatorNumber(qint64 operatorNumber) const
{
    TextMessageList result;
    // Matches keep the relative order they have in this list.
    for (const TextMessage& message : *this) {
        if (message.senderOperatorNumber() == operatorNumber)
            result.append(message);
    }
    return result;
}

TextMessageList TextMessageList::filterByType(TextMessageType type) const
{
    TextMessageList result;
    for (const TextMessage& message : *this) {
        if (message.type() == type)
            result.append(message);
    }
    return result;
}

void TextMessageList::sortByTextMessageId()
{
    // Sorts in place, lowest id first. std::sort is not stable, so messages with equal ids may
    // change places.
    std::sort(begin(), end(), [](const TextMessage& a, const TextMessage& b) {
        return a.textMessageId() < b.textMessageId();
    });
}

QList<qint64> TextMessageList::textMessageIds() const
{
    QList<qint64> ids;
    ids.reserve(size());
    for (const TextMessage& message : *this)
        ids.append(message.textMessageId());
    return ids;
}
