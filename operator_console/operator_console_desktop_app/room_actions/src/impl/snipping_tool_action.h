#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Cuts a rectangle out of the screen and sends it to the room as an image.
class SnippingToolAction : public AbstractRoomAction
{
public:
    SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
};

} // namespace room_actions_impl
