/*
 * Keeps one flag per room in a map driven by the model's events: creation adds an entry, deletion
 * removes it. Because the default is copied at creation, a later change of the profile's default
 * reaches only rooms without an entry. Changes are emitted on the view context, not on this
 * object.
 */
#include "room_to_image_preview_relations.h"

#include "model.h"
#include "room_model_events.h"
#include "text_message_pane_config.h"
#include "view_context.h"

RoomToImagePreviewRelations::RoomToImagePreviewRelations(ViewContext* context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
    connect(m_context->model(), &Model::modelEvent, this,
            &RoomToImagePreviewRelations::onModelEvent);
}

bool RoomToImagePreviewRelations::isImagePreviewShown(qint64 roomId) const
{
    const auto it = m_imagePreviewShownByRoomId.constFind(roomId);
    if (it != m_imagePreviewShownByRoomId.constEnd())
        return it.value();
    return TextMessagePaneConfig::getFrom(m_context->profile()).m_showImagePreviewsByDefault;
}

void RoomToImagePreviewRelations::setImagePreviewShown(qint64 roomId, bool shown)
{
    const auto it = m_imagePreviewShownByRoomId.find(roomId);
    // Requiring an entry keeps a late toggle from bringing back a deleted room's flag.
    if (it == m_imagePreviewShownByRoomId.end() || it.value() == shown)
        return;
    // Stored before the signal, so a receiver that asks again gets the new value.
    it.value() = shown;
    emit m_context->roomToImagePreviewRelationsChanged(roomId);
}

void RoomToImagePreviewRelations::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreated) {
        const qint64 roomId = static_cast<const RoomCreatedModelEvent&>(event).roomId();
        m_imagePreviewShownByRoomId.insert(
            roomId,
            TextMessagePaneConfig::getFrom(m_context->profile()).m_showImagePreviewsByDefault);
    } else if (event.type() == ModelEventType::RoomDeleted) {
        m_imagePreviewShownByRoomId.remove(
            static_cast<const RoomDeletedModelEvent&>(event).roomId());
    }
}

#include "moc_room_to_image_preview_relations.cpp"
