#pragma once

#include "abstract_room_action.h"

#include <QString>

class Model;
class Operator;

namespace room_actions_impl {

// Whether the operator can be invited into the room, and the tool tip that
// says so or why not.
struct InvitationCheck
{
    bool possible = false;
    QString toolTip;
};
InvitationCheck checkInvitation(const Model* model, const Room* room, const Operator* anOperator);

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
