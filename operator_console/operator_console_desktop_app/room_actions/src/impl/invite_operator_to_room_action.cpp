/*
 * Offers one operator an invitation into one room and keeps the action's enabled state and tool
 * tip in step with the model. checkInvitation decides without touching the action, so the
 * invitation list action can use it too. The constructor evaluates it once and then again on each
 * followed model event. A trigger looks the operator up anew and passes the session id to the
 * controller.
 */
#include "invite_operator_to_room_action.h"

#include "controller.h"
#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "room.h"
#include "room_actions_texts.h"
#include "text/plain_tool_tip.h"
#include "view_context.h"

#include <QDebug>

namespace room_actions_impl {

// Defined beside the invitation list action, so both actions refresh on the same events.
const QList<int>& inviteStateEventTypes();

InviteOperatorToRoomAction::InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber,
                                                       ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::invite(), parent)
    , m_operatorNumber(operatorNumber)
{
    updateState();
    followModelEvents(inviteStateEventTypes(), [this] { updateState(); });
    connect(this, &QAction::triggered, this, &InviteOperatorToRoomAction::invite);
}

// The first failing test picks the tool tip: your own entry, even when offline, is refused as
// being you and not as offline.
InvitationCheck checkInvitation(const Model* model, const Room* room, const Operator* anOperator)
{
    if (!isTalker(room) || !anOperator)
        return {false, RoomActionsTexts::inviteOperatorToCurrentRoom()};
    const QString& nickName = anOperator->nickName();
    if (anOperator->sessionId() == model->myOperatorSessionId())
        return {false, plainToolTip(RoomActionsTexts::cannotInviteOperatorIsYou().arg(nickName))};
    if (anOperator->presenceStatus() == OperatorPresenceStatus::Offline)
        return {false,
                plainToolTip(RoomActionsTexts::cannotInviteOperatorIsOffline().arg(nickName))};
    // A talker entry that is not online does not count as presence, so that operator can be
    // invited again.
    const RoomTalker talker = room->talkers().findBySessionId(anOperator->sessionId());
    if (talker.isNull() || !talker.isOnline())
        return {true,
                plainToolTip(RoomActionsTexts::inviteNamedOperatorToCurrentRoom().arg(nickName))};
    return {false,
            plainToolTip(RoomActionsTexts::cannotInviteOperatorAlreadyInRoom().arg(nickName))};
}

void InviteOperatorToRoomAction::updateState()
{
    const InvitationCheck check = checkInvitation(
        model(), room(), model()->operatorPool()->findOperatorByNumber(m_operatorNumber));
    setToolTip(check.toolTip);
    setEnabled(check.possible);
}

void InviteOperatorToRoomAction::invite()
{
    // Only the number is kept, so an operator who has left the pool since the last update shows up
    // here as null.
    const Operator* anOperator = model()->operatorPool()->findOperatorByNumber(m_operatorNumber);
    if (!anOperator) {
        qCritical().noquote() << "Operator not found by operatorNumber: " +
                                     QString::number(m_operatorNumber);
        return;
    }
    viewContext()->controller()->sendInvitation(anOperator->sessionId(), roomId());
}

} // namespace room_actions_impl
