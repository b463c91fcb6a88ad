#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Puts the text of the room's last message on the clipboard; a room without messages empties it.
class CopyLastMessageAction : public AbstractRoomAction
{
public:
    CopyLastMessageAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
};

} // namespace room_actions_impl
