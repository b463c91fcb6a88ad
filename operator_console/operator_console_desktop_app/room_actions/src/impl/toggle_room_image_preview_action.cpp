/*
 * Flips whether a room's image previews are shown and words the action after what the next trigger
 * will do. The trigger only writes the new value to the shared relations object. The text follows
 * from the view context's change signal, so it does not matter which code made the change.
 */
#include "toggle_room_image_preview_action.h"

#include "room_actions_texts.h"
#include "room_to_image_preview_relations.h"
#include "view_context.h"

#include <QDebug>

namespace room_actions_impl {

ToggleRoomImagePreviewAction::ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext,
                                                           QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::hideImagePreviews(), parent)
{
    updateText();
    connect(viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this,
            [this](qlonglong changedRoomId) {
                // The signal carries the id of the room that changed; other rooms do not affect
                // this text.
                if (changedRoomId == this->roomId())
                    updateText();
            });
    connect(this, &QAction::triggered, this, [this] {
        if (!room()) {
            qCritical() << "Room not found";
            return;
        }
        RoomToImagePreviewRelations* relations = this->viewContext()->roomToImagePreviewRelations();
        relations->setImagePreviewShown(this->roomId(),
                                        !relations->isImagePreviewShown(this->roomId()));
    });
}

void ToggleRoomImagePreviewAction::updateText()
{
    // Without a room the text stays as last set, at first the hide wording passed to the base
    // class.
    if (!room())
        return;
    setText(viewContext()->roomToImagePreviewRelations()->isImagePreviewShown(roomId())
                ? RoomActionsTexts::hideImagePreviews()
                : RoomActionsTexts::showImagePreviews());
}

} // namespace room_actions_impl
