#pragma once

#include <QList>
#include <QObject>

class Model;
class ModelEvent;
class Room;

// Every room of the account, in creation order; owns them.
class RoomPool : public QObject
{
    Q_OBJECT

public:
    explicit RoomPool(Model* model);
    ~RoomPool() override;

    // Takes out and deletes every room with the id; one deletion event when any was there.
    void removeRoom(qint64 roomId);
    // One deletion event per room, in pool order.
    void clear();

    Room* findRoomById(qint64 roomId) const;
    bool containsRoomId(qint64 roomId) const { return findRoomById(roomId) != nullptr; }
    const QList<Room*>& rooms() const { return m_rooms; }
    QList<qint64> roomIds() const;
    bool isEmpty() const { return m_rooms.isEmpty(); }

signals:
    void modelEvent(const ModelEvent& event);

private:
    Model* m_model;
    QList<Room*> m_rooms;
};
