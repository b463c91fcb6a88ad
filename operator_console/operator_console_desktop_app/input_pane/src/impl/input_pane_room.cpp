/*
 * Answers the questions the pane's parts share about their room: whether it exists, whether an
 * event alters access to it, and whether the operator may write in it.
 */
#include "impl/input_pane_room.h"

#include "model.h"
#include "model_event.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

#include <QDebug>

namespace input_pane_impl {

Room* findRoomOrLog(ViewContext* viewContext, qint64 roomId)
{
    Room* room = viewContext->model()->roomPool()->findRoomById(roomId);
    if (!room)
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
    return room;
}

bool changesRoomAccess(const ModelEvent& event, qint64 roomId, bool relationOnly)
{
    // Each cast follows a check of the event's type, which makes reading the derived event's room
    // id valid.
    if (event.type() == ModelEventType::RoomRelationTypeChanged)
        return static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == roomId;
    if (event.type() == ModelEventType::RoomProactivePendingChanged && !relationOnly)
        return static_cast<const RoomProactivePendingChangedModelEvent&>(event).roomId() == roomId;
    return false;
}

bool mayWriteInto(const Room* room)
{
    // A null room gives false. The pending flag counts for proactive rooms only.
    return room && room->relationType() == RoomRelationType::Talker &&
           !(room->isProactive() && room->isProactivePending());
}

} // namespace input_pane_impl
