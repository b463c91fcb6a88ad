#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Leaves the room, after asking when the profile wants that. Shown only where the operator talks.
class LeaveRoomAction : public AbstractRoomAction
{
public:
    LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
};

} // namespace room_actions_impl
