/*
 * Implements the set of actions for one room behind the RoomActions interface. The factory builds
 * the set, whose constructor makes the fixed actions at once with the set as their parent, so they
 * live no longer than it does. The accessors hand out the same objects at each call, so every menu
 * or button that uses one shows the same state. Invitations to a named operator are different:
 * each request makes a new action.
 */
#include "room_actions_impl.h"

#include "block_visitor_by_ip_action.h"
#include "copy_last_message_action.h"
#include "copy_nickname_action.h"
#include "invite_operator_to_room_action.h"
#include "leave_room_action.h"
#include "send_file_to_room_action.h"
#include "send_image_from_clipboard_action.h"
#include "show_operators_invitation_list.h"
#include "snipping_tool_action.h"
#include "toggle_room_image_preview_action.h"

#include <QMenu>

// Callers get the interface only, so they do not depend on the implementing class.
RoomActions* RoomActions::create(qint64 roomId, ViewContext* viewContext, QObject* parent)
{
    return new room_actions_impl::RoomActionsImpl(roomId, viewContext, parent);
}

namespace room_actions_impl {

// The list follows the order of the fields in the header, which is the order C++ initializes them
// in.
RoomActionsImpl::RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomActions(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_copyNicknameAction(new CopyNicknameAction(roomId, viewContext, this))
    , m_copyLastMessageAction(new CopyLastMessageAction(roomId, viewContext, this))
    , m_leaveRoomAction(new LeaveRoomAction(roomId, viewContext, this))
    , m_sendFileToRoomAction(new SendFileToRoomAction(roomId, viewContext, this))
    , m_sendImageFromClipboardAction(new SendImageFromClipboardAction(roomId, viewContext, this))
    , m_showOperatorsInvitationList(new ShowOperatorsInvitationList(roomId, viewContext, this))
    , m_snippingToolAction(new SnippingToolAction(roomId, viewContext, this))
    , m_toggleRoomImagePreviewAction(new ToggleRoomImagePreviewAction(roomId, viewContext, this))
    , m_blockVisitorByIPAction(new BlockVisitorByIPAction(roomId, viewContext, this))
{}

QAction* RoomActionsImpl::copyNicknameAction()
{
    return m_copyNicknameAction;
}

QAction* RoomActionsImpl::copyLastMessageAction()
{
    return m_copyLastMessageAction;
}

QAction* RoomActionsImpl::leaveRoomAction()
{
    return m_leaveRoomAction;
}

QAction* RoomActionsImpl::sendFileToRoomAction()
{
    return m_sendFileToRoomAction;
}

QAction* RoomActionsImpl::sendImageFromClipboardAction()
{
    return m_sendImageFromClipboardAction;
}

QAction* RoomActionsImpl::showOperatorsInvitationListAction()
{
    return m_showOperatorsInvitationList;
}

QAction* RoomActionsImpl::snippingToolAction()
{
    return m_snippingToolAction;
}

QAction* RoomActionsImpl::toggleRoomImagePreviewAction()
{
    return m_toggleRoomImagePreviewAction;
}

QAction* RoomActionsImpl::blockVisitorByIPAction()
{
    return m_blockVisitorByIPAction;
}

// Fills the menu in four groups: copying, sending, inviting and leaving. The block action is not
// added, so a caller that wants it takes it from its accessor. QMenu::addAction takes no
// ownership: the actions still belong to the set and drop out of the menu when it is destroyed.
void RoomActionsImpl::addActionsTo(QMenu* menu)
{
    menu->addAction(m_copyNicknameAction);
    menu->addAction(m_copyLastMessageAction);
    menu->addSeparator();
    menu->addAction(m_sendFileToRoomAction);
    menu->addAction(m_sendImageFromClipboardAction);
    menu->addAction(m_snippingToolAction);
    menu->addAction(m_toggleRoomImagePreviewAction);
    menu->addSeparator();
    menu->addAction(m_showOperatorsInvitationList);
    menu->addSeparator();
    menu->addAction(m_leaveRoomAction);
}

// The given parent owns the result, not the set, so the action may outlive the set. With a null
// parent the caller has to delete it.
QAction* RoomActionsImpl::createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent)
{
    return new InviteOperatorToRoomAction(m_roomId, operatorNumber, m_viewContext, parent);
}

} // namespace room_actions_impl
