/*
 * Binds a button to the invite action of a given room and operator, and can be bound anew.
 */
#include "impl/invite_operator_button.h"

#include "room_actions.h"
#include "view_context.h"

#include <QAction>

namespace operator_list_view_impl {

InviteOperatorButton::InviteOperatorButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
{
    setEnabled(false);
}

void InviteOperatorButton::setRoomAndOperator(qint64 roomId, qint64 operatorNumber)
{
    m_roomId = roomId;
    m_operatorNumber = operatorNumber;
    // Comes before the early return, so a room without RoomActions does not leave the button on
    // the previous operator's action.
    detachAction();
    RoomActions* actions = m_viewContext->roomActions(roomId);
    if (!actions)
        return;
    setAction(actions->createInviteOperatorToRoomAction(operatorNumber, this), true);
}

} // namespace operator_list_view_impl
