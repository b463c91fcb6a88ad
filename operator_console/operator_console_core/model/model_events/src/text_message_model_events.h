/*
 * Defines the events for a message created, deleted or updated in a room. All three share a base
 * with the message id and the room id, so roomIdOfModelEvent() serves them with one cast.
 */
#pragma once

#include "model_event.h"

// Events of the messages of a room.

class TextMessageIdModelEvent : public ModelEvent
{
public:
    qint64 textMessageId() const { return m_textMessageId; }
    qint64 roomId() const { return m_roomId; }

protected:
    // The message id comes first. Both ids are qint64, so swapped arguments compile unnoticed:
    // (11, 12) is message 11 in room 12.
    TextMessageIdModelEvent(ModelEventType type, qint64 textMessageId, qint64 roomId)
        : ModelEvent(type)
        , m_textMessageId(textMessageId)
        , m_roomId(roomId)
    {}

private:
    qint64 m_textMessageId;
    qint64 m_roomId;
};

class TextMessageCreatedModelEvent : public TextMessageIdModelEvent
{
public:
    TextMessageCreatedModelEvent(qint64 textMessageId, qint64 roomId)
        : TextMessageIdModelEvent(ModelEventType::TextMessageCreated, textMessageId, roomId)
    {}
};

class TextMessageDeletedModelEvent : public TextMessageIdModelEvent
{
public:
    TextMessageDeletedModelEvent(qint64 textMessageId, qint64 roomId)
        : TextMessageIdModelEvent(ModelEventType::TextMessageDeleted, textMessageId, roomId)
    {}
};

class TextMessageUpdatedModelEvent : public TextMessageIdModelEvent
{
public:
    TextMessageUpdatedModelEvent(qint64 textMessageId, qint64 roomId)
        : TextMessageIdModelEvent(ModelEventType::TextMessageUpdated, textMessageId, roomId)
    {}
};
