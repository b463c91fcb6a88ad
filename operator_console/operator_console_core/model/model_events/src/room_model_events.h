/*
 * Defines the event objects that report changes to rooms. Most of them add only a fixed type to
 * RoomIdModelEvent, so a receiver learns which room changed but not the new value. Changes of
 * relation type and status carry the old and new values and derive from ModelEvent directly.
 * roomIdOfModelEvent() depends on this split when it casts by type, so a class taken off
 * RoomIdModelEvent needs its own case there.
 */
#pragma once

#include "model_event.h"
#include "room_relation_type.h"
#include "room_status.h"

// Events of single rooms and of the room pool.

// Whether the events of the type are about one room or one of its messages.
bool isRoomModelEventType(ModelEventType type);
// The room such an event is about; -1 for the other events.
qint64 roomIdOfModelEvent(const ModelEvent& event);

// The many room events that carry only the room's id.
class RoomIdModelEvent : public ModelEvent
{
public:
    qint64 roomId() const { return m_roomId; }

protected:
    // Protected, so that only concrete events are made, each passing its own type constant. That
    // link between type and class is what makes a cast chosen by type() valid.
    RoomIdModelEvent(ModelEventType type, qint64 roomId)
        : ModelEvent(type)
        , m_roomId(roomId)
    {}

private:
    qint64 m_roomId;
};

// Holds the id alone and no copy of the deleted room.
class RoomDeletedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomDeletedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomDeleted, roomId)
    {}
};

class RoomCreatedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomCreatedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomCreated, roomId)
    {}
};

class RoomLoadedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomLoadedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomLoaded, roomId)
    {}
};

class RoomDisplayNameChangedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomDisplayNameChangedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomDisplayNameChanged, roomId)
    {}
};

// Carries both ends of the change, so a receiver need not remember the earlier relation.
class RoomRelationTypeChangedModelEvent : public ModelEvent
{
public:
    // The new value comes before the old one. Both have the same type, so swapped arguments still
    // compile. (7, Talker, Monitor) means that room 7 went from Monitor to Talker.
    RoomRelationTypeChangedModelEvent(qint64 roomId, RoomRelationType newRelationType,
                                      RoomRelationType oldRelationType)
        : ModelEvent(ModelEventType::RoomRelationTypeChanged)
        , m_roomId(roomId)
        , m_newRelationType(newRelationType)
        , m_oldRelationType(oldRelationType)
    {}

    qint64 roomId() const { return m_roomId; }
    RoomRelationType newRelationType() const { return m_newRelationType; }
    RoomRelationType oldRelationType() const { return m_oldRelationType; }

private:
    qint64 m_roomId;
    RoomRelationType m_newRelationType;
    RoomRelationType m_oldRelationType;
};

class RoomStatusChangedModelEvent : public ModelEvent
{
public:
    // New first, then old, as for the relation type: (8, Regular, VisitorCalling) reports that
    // room 8 went from VisitorCalling to Regular.
    RoomStatusChangedModelEvent(qint64 roomId, RoomStatus newStatus, RoomStatus oldStatus)
        : ModelEvent(ModelEventType::RoomStatusChanged)
        , m_roomId(roomId)
        , m_newStatus(newStatus)
        , m_oldStatus(oldStatus)
    {}

    qint64 roomId() const { return m_roomId; }
    RoomStatus newStatus() const { return m_newStatus; }
    RoomStatus oldStatus() const { return m_oldStatus; }

private:
    qint64 m_roomId;
    RoomStatus m_newStatus;
    RoomStatus m_oldStatus;
};

// Says that the pending state changed, not which way.
class RoomProactivePendingChangedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomProactivePendingChangedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomProactivePendingChanged, roomId)
    {}
};

// The nick names themselves are not part of the event.
class TypingNickNamesUpdatedModelEvent : public RoomIdModelEvent
{
public:
    explicit TypingNickNamesUpdatedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::TypingNickNamesUpdated, roomId)
    {}
};

class TalkersUpdatedModelEvent : public RoomIdModelEvent
{
public:
    explicit TalkersUpdatedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::TalkersUpdated, roomId)
    {}
};

class AcceptVisitorCallCommandSentModelEvent : public RoomIdModelEvent
{
public:
    explicit AcceptVisitorCallCommandSentModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::AcceptVisitorCallCommandSent, roomId)
    {}
};

class RoomTranslationSettingsChangedModelEvent : public RoomIdModelEvent
{
public:
    explicit RoomTranslationSettingsChangedModelEvent(qint64 roomId)
        : RoomIdModelEvent(ModelEventType::RoomTranslationSettingsChanged, roomId)
    {}
};
