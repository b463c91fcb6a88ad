#pragma once

#include "abstract_room_action.h"

namespace room_actions_impl {

// Invites one operator into the room; its tool tip says why it cannot.
class InviteOperatorToRoomAction : public AbstractRoomAction
{
public:
    InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber, ViewContext* viewContext,
                               QObject* parent);

    qint64 operatorNumber() const { return m_operatorNumber; }

private:
    void updateState();
    void invite();

    qint64 m_operatorNumber;
};

} // namespace room_actions_impl
