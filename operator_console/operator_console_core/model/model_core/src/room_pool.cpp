/*
 * Keeps the rooms in two containers, a list in creation order and a hash by id; addRoom and
 * removeRoom are the places that change them, and each changes both. Created, deleted and loaded
 * events go out on the model, while what a room announces itself is passed on through the pool's
 * own signal. A listener may call back into the pool during an emit, so the containers are settled
 * before an event goes out, and walks that emit run over a copy of the ids.
 */
#include "room_pool.h"

#include "account_model_events.h"
#include "model.h"
#include "model_core_texts.h"
#include "room.h"
#include "room_model_events.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

RoomPool::RoomPool(Model* model)
    : QObject(model)
    , m_model(model)
{}

// Rooms still waiting for their deferred deletion go with the pool's children.
RoomPool::~RoomPool()
{
    // Rooms are also children of the pool. A QObject deleted by hand leaves its parent's child
    // list, so the base destructor does not delete it a second time.
    qDeleteAll(m_rooms);
}

void RoomPool::createOrUpdateRoom(qint64 roomId, RoomRelationType relationType, const QString& name,
                                  const QString& extraText1, RoomStatus status,
                                  const QString& uploadPathSegment, bool isRoomStateLoaded)
{
    // For a known id only a different relation lets the new data in. The room object stays the
    // same, so its messages and pool sequence survive, and isRoomStateLoaded is not applied to it.
    if (Room* room = findRoomById(roomId)) {
        if (room->relationType() == relationType) {
            qCritical() << "Room with roomId=" << roomId << "already exists";
            return;
        }
        room->setDisplayData(name);
        room->setExtraText1(extraText1);
        room->setStatus(status);
        room->setUploadPathSegment(uploadPathSegment);
        room->setRelationType(relationType);
        return;
    }
    // The 0 is the proactive visitor id: rooms made here belong to no invitation.
    addRoom(new Room(roomId, relationType, name, extraText1, status, uploadPathSegment, 0,
                     isRoomStateLoaded, m_model));
}

void RoomPool::removeRoom(qint64 roomId)
{
    QList<Room*> removed;
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        if ((*it)->roomId() == roomId) {
            removed.append(*it);
            it = m_rooms.erase(it);
        } else {
            // Erase already returns the next entry, so the iterator moves on only when nothing was
            // taken out.
            ++it;
        }
    }
    if (removed.isEmpty())
        return;
    // Gone from the hash before the event below, so a listener that looks the id up gets null.
    m_roomsById.remove(roomId);
    for (Room* room : std::as_const(removed)) {
        // The room may be on the call stack (a listener of its own event
        // removed it): it goes later, silent, with its timers stopped.
        room->markRemoved();
        disconnect(room, nullptr, this, nullptr);
        for (QTimer* timer : room->findChildren<QTimer*>())
            timer->stop();
        room->deleteLater();
    }
    emit m_model->modelEvent(RoomDeletedModelEvent(roomId));
}

void RoomPool::clear()
{
    // roomIds returns a copy, which removeRoom cannot disturb. Rooms that a listener adds
    // meanwhile are not in it and stay.
    for (qint64 roomId : roomIds())
        removeRoom(roomId);
}

void RoomPool::setAllRoomsStateLoaded()
{
    // A listener may add or remove rooms: walk a snapshot of ids.
    for (qint64 roomId : roomIds()) {
        // Looked up afresh, because a listener to an earlier loaded event may have removed this
        // room.
        Room* room = findRoomById(roomId);
        if (!room || room->isRoomStateLoaded())
            continue;
        // Set before the event, so a listener finds the room loaded; from here on its new incoming
        // messages are counted.
        room->setRoomStateLoaded();
        emit m_model->modelEvent(RoomLoadedModelEvent(roomId));
    }
}

void RoomPool::startProactiveChat(qint64 visitorId)
{
    const QString separator = QStringLiteral("\r\n\r\n");
    if (m_model->myPresenceStatus() == OperatorPresenceStatus::Away) {
        emit modelEvent(
            AppealToUserModelEvent(ModelCoreTexts::cannotInitiateProactiveChatTitle(),
                                   ModelCoreTexts::proactiveChatNotPossibleWhenAway() + separator +
                                       ModelCoreTexts::pleaseChangeConsoleStatusToOnlineFirst()));
        return;
    }
    if (m_model->visitorChatStatus(visitorId) == VisitorChatStatus::WithOtherOperators) {
        emit m_model->modelEvent(
            AppealToUserModelEvent(ModelCoreTexts::cannotInitiateProactiveChatTitle(),
                                   ModelCoreTexts::cannotInitiateProactiveChat() + separator +
                                       ModelCoreTexts::visitorAlreadyChattingWithOtherOperators()));
        return;
    }
    // Done after both checks, so a refused invitation leaves the earlier proactive room alone. It
    // must come before addRoom, which checks no duplicates: with the shared id the hash would hold
    // the new room while the list held both.
    removeRoom(Room::proactiveRoomId);
    const QString name = QStringLiteral("INVITATION");
    addRoom(new Room(Room::proactiveRoomId, RoomRelationType::Talker, name, name,
                     RoomStatus::Regular, QString(), visitorId, false, m_model));
}

Room* RoomPool::findRoomById(qint64 roomId) const
{
    return m_roomsById.value(roomId);
}

Room* RoomPool::findProactiveRoomForVisitor(qint64 visitorId) const
{
    for (Room* room : m_rooms) {
        if (room->isProactive() && room->proactiveVisitorId() == visitorId)
            return room;
    }
    return nullptr;
}

Room* RoomPool::findRoomByTalkers(qint64 sessionId1, qint64 sessionId2) const
{
    for (Room* room : m_rooms) {
        const RoomTalkerList& talkers = room->talkers();
        // The order of the two ids does not matter. Departed talkers count too: a room with 5 and
        // 9 is found by (9, 5), but not once 12 has joined, even after 12 left.
        if (talkers.size() == 2 && talkers.contains(sessionId1) && talkers.contains(sessionId2))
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

QList<Room*> RoomPool::roomsByRelationType(RoomRelationType relationType) const
{
    QList<Room*> result;
    for (Room* room : m_rooms) {
        if (room->relationType() == relationType)
            result.append(room);
    }
    return result;
}

int RoomPool::countRoomsByRelationType(RoomRelationType relationType) const
{
    return int(std::count_if(m_rooms.cbegin(), m_rooms.cend(), [relationType](const Room* room) {
        return room->relationType() == relationType;
    }));
}

void RoomPool::addRoom(Room* room)
{
    room->setParent(this);
    // Raised before use, so the first room gets 1. Numbers are not reused: after 1, 2 and 3,
    // removing room 2 and adding another gives 4, which keeps the list ascending by sequence.
    room->setPoolSequence(++m_lastPoolSequence);
    m_rooms.append(room);
    m_roomsById.insert(room->roomId(), room);
    // Connected before the created event, so whatever a listener makes the new room announce is
    // already passed on.
    connect(room, &Room::modelEvent, this, &RoomPool::modelEvent);
    emit m_model->modelEvent(RoomCreatedModelEvent(room->roomId()));
}
