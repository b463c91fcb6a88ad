#include "model_event_router.h"

#include "model.h"
#include "room_model_events.h"

ModelEventRouter::ModelEventRouter(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{}

void ModelEventRouter::followRoom(qint64 roomId, QObject* receiver, const Handler& handler)
{
    follow(&m_followersByRoomId, roomId, receiver, handler);
}

void ModelEventRouter::followType(int type, QObject* receiver, const Handler& handler)
{
    follow(&m_followersByType, type, receiver, handler);
}

void ModelEventRouter::followCurrentRoom(qint64 roomId, QObject* receiver,
                                         const CurrentRoomHandler& handler)
{
    follow(&m_currentRoomFollowers, roomId, receiver, handler);
}

void ModelEventRouter::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    deliver(m_currentRoomFollowers, oldCurrentRoomId);
    deliver(m_currentRoomFollowers, currentRoomId);
}

int ModelEventRouter::roomFollowerCount(qint64 roomId) const
{
    const auto it = m_followersByRoomId.constFind(roomId);
    return it == m_followersByRoomId.cend() ? 0 : int(it->size());
}

template <typename H>
void ModelEventRouter::follow(Followers<H>* followers, qint64 key, QObject* receiver,
                              const H& handler)
{
    // Connected with the first follower, not before: the window's own
    // watchers (the new-message count of the current room) connect earlier
    // and must have run when a room's views look at the room.
    if (!m_connection)
        m_connection = connect(m_model, &Model::modelEvent, this, &ModelEventRouter::onModelEvent);
    (*followers)[key].append({receiver, handler});
    connect(receiver, &QObject::destroyed, this, [followers, key] { forget(followers, key); });
}

void ModelEventRouter::onModelEvent(const ModelEvent& event)
{
    deliver(m_followersByType, event.type().value(), event);
    const qint64 roomId = roomIdOfModelEvent(event);
    if (roomId != -1)
        deliver(m_followersByRoomId, roomId, event);
}

template <typename H, typename... Args>
void ModelEventRouter::deliver(const Followers<H>& followers, qint64 key, const Args&... args)
{
    const auto it = followers.constFind(key);
    if (it == followers.cend())
        return;
    // A handler may add or remove followers (a tab built or dropped): walk a
    // copy and skip the receivers that went meanwhile.
    const QList<Follower<H>> copy = *it;
    for (const Follower<H>& follower : copy) {
        if (follower.receiver)
            follower.handler(args...);
    }
}

// The receiver's pointer is already cleared when it announces its end.
template <typename H>
void ModelEventRouter::forget(Followers<H>* followers, qint64 key)
{
    const auto it = followers->find(key);
    if (it == followers->end())
        return;
    it->removeIf([](const Follower<H>& follower) { return follower.receiver.isNull(); });
    if (it->isEmpty())
        followers->erase(it);
}
