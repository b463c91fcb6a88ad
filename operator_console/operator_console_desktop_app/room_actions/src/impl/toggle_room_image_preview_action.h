#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Shows or hides the room's image previews; the text tells which comes next.
class ToggleRoomImagePreviewAction : public AbstractRoomAction
{
public:
    ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateText();
};

} // namespace room_actions_impl
