#pragma once

#include "text_message.h"

#include <QObject>

class Model;
class ModelEvent;

// The messages of one room, ascending by id, each id once. Adding a message
// from anyone but this operator's own session raises the room's count of new
// incoming messages, once the room's state is loaded.
class TextMessagePool : public QObject
{
    Q_OBJECT

public:
    TextMessagePool(Model* model, QObject* parent);

    // An id already held is ignored without a word.
    void addTextMessage(const TextMessage& textMessage);
    // One of the console's own notices (a system message of no sender), after
    // every message the room holds; returns it.
    TextMessage addLocalNotice(qint64 roomId, const QString& text, qint64 createdUtcMillis);
    // Unknown ids are logged at debug level and change nothing.
    void updateTextMessage(const TextMessage& textMessage);
    void removeTextMessageByTextMessageId(qint64 textMessageId);

    // The null message when none has the id.
    TextMessage findTextMessageById(qint64 textMessageId) const;
    // The newest message that is not the service's own; null when none.
    TextMessage lastTextMessage() const;
    QList<qint64> textMessageIds() const { return m_textMessages.textMessageIds(); }
    const TextMessageList& textMessages() const { return m_textMessages; }

    // Sums over the messages the server knows (local ones left out), kept as
    // messages come, change and go, so that a digest of a long room walks
    // nothing. Unsigned: they wrap.
    struct ServerMessageSums
    {
        quint64 textMessageIds = 0;
        quint64 updateValues = 0;
        qsizetype count = 0;
    };
    const ServerMessageSums& serverMessageSums() const { return m_serverMessageSums; }
    // The first message the server knows, in list order; 0 when there is none.
    qint64 firstServerTextMessageId() const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    // Where the id is or would go in the sorted list.
    TextMessageList::const_iterator lowerBound(qint64 textMessageId) const;
    qsizetype indexOf(qint64 textMessageId) const;
    void incrementRoomNewIncomingMessagesCount(qint64 roomId);
    // `sign` 1 counts the message in, -1 out.
    void countInSums(const TextMessage& textMessage, int sign);

    Model* m_model;
    TextMessageList m_textMessages;
    ServerMessageSums m_serverMessageSums;
};
