#include "room_pool.h"

#include "model.h"
#include "room.h"
#include "room_model_events.h"

RoomPool::RoomPool(Model* model)
    : QObject(model)
    , m_model(model)
{}

RoomPool::~RoomPool()
{
    qDeleteAll(m_rooms);
}

void RoomPool::removeRoom(qint64 roomId)
{
    QList<Room*> removed;
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        if ((*it)->roomId() == roomId) {
            removed.append(*it);
            it = m_rooms.erase(it);
        } else {
            ++it;
        }
    }
    if (removed.isEmpty())
        return;
    qDeleteAll(removed);
    emit m_model->modelEvent(RoomDeletedModelEvent(roomId));
}

void RoomPool::clear()
{
    for (qint64 roomId : roomIds())
        removeRoom(roomId);
}

Room* RoomPool::findRoomById(qint64 roomId) const
{
    for (Room* room : m_rooms) {
        if (room->roomId() == roomId)
            return room;
    }
    return nullptr;
}

QList<qint64> RoomPool::roomIds() const
{
    QList<qint64> ids;
    ids.reserve(m_rooms.size());
    for (const Room* room : m_rooms)
        ids.append(room->roomId());
    return ids;
}
