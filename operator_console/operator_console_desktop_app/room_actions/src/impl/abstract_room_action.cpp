/*
 * Gives room actions their common base: finding the room by id, disabling the action when the room
 * goes, and running an update when chosen model events arrive. Events about rooms are subscribed
 * to for this room alone, other events by type.
 */
#include "abstract_room_action.h"

#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "model_event_type.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

namespace room_actions_impl {

AbstractRoomAction::AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text,
                                       QObject* parent)
    : QAction(text, parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // The pointer serves only to set the initial state and connect to the room's end. An action
    // made for a missing room starts disabled.
    Room* existing = room();
    setEnabled(existing != nullptr);
    if (existing)
        connect(existing, &QObject::destroyed, this, [this] { setEnabled(false); });
}

Model* AbstractRoomAction::model() const
{
    return m_viewContext->model();
}

Room* AbstractRoomAction::room() const
{
    return model()->roomPool()->findRoomById(m_roomId);
}

void AbstractRoomAction::followRelationType(const std::function<void()>& update)
{
    followModelEvents({ModelEventType::RoomRelationTypeChanged}, update);
}

// Every room has its set of actions: an action that heard every room's
// events would make each event cost as much as the account has rooms.
void AbstractRoomAction::followModelEvents(const QList<int>& types,
                                           const std::function<void()>& update)
{
    ModelEventRouter* router = m_viewContext->modelEventRouter();
    QList<int> roomTypes;
    for (const int type : types) {
        if (isRoomModelEventType(ModelEventType(type)))
            roomTypes.append(type);
        else
            router->followType(type, this, [update](const ModelEvent&) { update(); });
    }
    if (roomTypes.isEmpty())
        return;
    // One subscription covers all the wanted room types, so the room's other events are filtered
    // out here. The callback is captured by value and may outlive the caller's.
    router->followRoom(m_roomId, this, [roomTypes, update](const ModelEvent& event) {
        if (roomTypes.contains(event.type().value()))
            update();
    });
}

// A null room gives false, so the result of a lookup can be passed in directly.
bool isTalker(const Room* room)
{
    return room && room->relationType() == RoomRelationType::Talker;
}

} // namespace room_actions_impl
