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

void InviteOperatorToRoomAction::updateState()
{
    setEnabled(false);
    setToolTip(RoomActionsTexts::inviteOperatorToCurrentRoom());
    const Room* r = room();
    if (!isTalker(r))
        return;
    const Operator* anOperator = model()->operatorPool()->findOperatorByNumber(m_operatorNumber);
    if (!anOperator)
        return;
    const QString& nickName = anOperator->nickName();
    if (anOperator->sessionId() == model()->myOperatorSessionId()) {
        setToolTip(plainToolTip(RoomActionsTexts::cannotInviteOperatorIsYou().arg(nickName)));
        return;
    }
    if (anOperator->presenceStatus() == OperatorPresenceStatus::Offline) {
        setToolTip(plainToolTip(RoomActionsTexts::cannotInviteOperatorIsOffline().arg(nickName)));
        return;
    }
    const RoomTalker talker = r->talkers().findBySessionId(anOperator->sessionId());
    if (talker.isNull() || !talker.isOnline()) {
        setToolTip(
            plainToolTip(RoomActionsTexts::inviteNamedOperatorToCurrentRoom().arg(nickName)));
        setEnabled(true);
        return;
    }
    setToolTip(plainToolTip(RoomActionsTexts::cannotInviteOperatorAlreadyInRoom().arg(nickName)));
}

void InviteOperatorToRoomAction::invite()
{
    const Operator* anOperator = model()->operatorPool()->findOperatorByNumber(m_operatorNumber);
    if (!anOperator) {
        qCritical().noquote() << "Operator not found by operatorNumber: " +
                                     QString::number(m_operatorNumber);
        return;
    }
    viewContext()->controller()->sendInvitation(anOperator->sessionId(), roomId());
}

} // namespace room_actions_impl
