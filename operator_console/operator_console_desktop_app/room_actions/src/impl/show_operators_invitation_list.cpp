/*
 * Keeps an action enabled while at least one operator can be invited into the room and, on
 * trigger, emits a view context signal that asks for one to be chosen. The state is worked out
 * from the room, the presence counts and then checkInvitation for single operators. The event list
 * defined here drives the single-operator action as well.
 */
#include "show_operators_invitation_list.h"

#include "invite_operator_to_room_action.h"
#include "model.h"
#include "model_event_type.h"
#include "operator.h"
#include "operator_pool.h"
#include "room_actions_texts.h"
#include "view_context.h"

namespace room_actions_impl {

// Built at the first call and shared by both invitation actions. An event that can change
// checkInvitation's answer belongs in this list, or their state would go stale.
const QList<int>& inviteStateEventTypes()
{
    static const QList<int> types{
        ModelEventType::OperatorPoolUpdated, ModelEventType::RoomDeleted,
        ModelEventType::RoomCreated,         ModelEventType::RoomRelationTypeChanged,
        ModelEventType::RoomStatusChanged,   ModelEventType::TalkersUpdated,
    };
    return types;
}

ShowOperatorsInvitationList::ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext,
                                                         QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::inviteOperatorToCurrentRoom(),
                         parent)
{
    updateState();
    followModelEvents(inviteStateEventTypes(), [this] { updateState(); });
    connect(this, &QAction::triggered, this,
            [this] { emit this->viewContext()->chooseAndInviteOperatorToRoom(this->roomId()); });
}

void ShowOperatorsInvitationList::updateState()
{
    setEnabled(false);
    if (!isTalker(room()))
        return;
    // You Online and a colleague Away give 1 + 1 = 2, so the search goes on; you alone give 1 and
    // the action stays off.
    const OperatorPool* pool = model()->operatorPool();
    // The operator's own entry counts: someone else must be there too.
    if (pool->countOperatorsByPresenceStatus(OperatorPresenceStatus::Online) +
            pool->countOperatorsByPresenceStatus(OperatorPresenceStatus::Away) <
        2)
        return;
    const Room* r = room();
    // One match is enough. checkInvitation turns down your own entry and operators already online
    // in the room.
    for (const Operator* anOperator : pool->operators()) {
        if (anOperator->presenceStatus() != OperatorPresenceStatus::Offline &&
            checkInvitation(model(), r, anOperator).possible) {
            setEnabled(true);
            return;
        }
    }
}

} // namespace room_actions_impl
