#pragma once

#include "room_relation_type.h"
#include "room_status.h"

#include <QHash>
#include <QList>
#include <QObject>

class Model;
class ModelEvent;
class Room;

// Every room of the account, in creation order, ids unique: the rooms the
// server's room states create, and at most one proactive room for an
// invitation. A room that leaves is out of every lookup at once and deleted
// later, so a caller that still runs inside it is safe.
class RoomPool : public QObject
{
    Q_OBJECT

public:
    explicit RoomPool(Model* model);
    ~RoomPool() override;

    // Creates the room, or moves an existing one to the other relation; the
    // same id with the same relation is logged and changes nothing.
    void createOrUpdateRoom(qint64 roomId, RoomRelationType relationType, const QString& name,
                            const QString& extraText1, RoomStatus status,
                            const QString& uploadPathSegment, bool isRoomStateLoaded);
    // Takes out every room with the id; one deletion event when any was there.
    void removeRoom(qint64 roomId);
    // One deletion event per room, in pool order.
    void clear();
    // Marks each room not yet loaded, with a loaded event for each.
    void setAllRoomsStateLoaded();
    // Opens the proactive room for inviting the visitor, replacing an earlier
    // one; appeals to the operator instead while away or when the visitor
    // chats with other operators.
    void startProactiveChat(qint64 visitorId);

    Room* findRoomById(qint64 roomId) const;
    bool containsRoomId(qint64 roomId) const { return findRoomById(roomId) != nullptr; }
    Room* findProactiveRoomForVisitor(qint64 visitorId) const;
    // A room of exactly these two talkers, online or not.
    Room* findRoomByTalkers(qint64 sessionId1, qint64 sessionId2) const;
    const QList<Room*>& rooms() const { return m_rooms; }
    QList<qint64> roomIds() const;
    QList<Room*> roomsByRelationType(RoomRelationType relationType) const;
    int countRoomsByRelationType(RoomRelationType relationType) const;
    bool isEmpty() const { return m_rooms.isEmpty(); }

signals:
    void modelEvent(const ModelEvent& event);

private:
    void addRoom(Room* room);

    Model* m_model;
    QList<Room*> m_rooms;
    // The same rooms by id: every event of a room looks its room up.
    QHash<qint64, Room*> m_roomsById;
    qint64 m_lastPoolSequence = 0;
};
