#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Puts the room's display name on the clipboard.
class CopyNicknameAction : public AbstractRoomAction
{
public:
    CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent);
};

} // namespace room_actions_impl
