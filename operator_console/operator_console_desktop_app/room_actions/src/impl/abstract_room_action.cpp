#include "abstract_room_action.h"

#include "model.h"
#include "model_event.h"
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
    connect(model(), &Model::modelEvent, this, [this, update](const ModelEvent& event) {
        if (event.type() != ModelEventType::RoomRelationTypeChanged)
            return;
        if (static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == m_roomId)
            update();
    });
}

void AbstractRoomAction::followModelEvents(const QList<int>& types,
                                           const std::function<void()>& update)
{
    connect(model(), &Model::modelEvent, this, [types, update](const ModelEvent& event) {
        if (types.contains(event.type().value()))
            update();
    });
}

bool isTalker(const Room* room)
{
    return room && room->relationType() == RoomRelationType::Talker;
}

} // namespace room_actions_impl
