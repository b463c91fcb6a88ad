/*
 * Holds the ready-made actions of one room and hands them out as plain QAction pointers. The
 * accessors return stored pointers, while an invitation for a given operator is made on demand
 * from the stored room id and view context.
 */
#pragma once

#include "abstract_room_actions.h"

class ViewContext;

namespace room_actions_impl {

// Declarations are enough for the pointer fields, so including this header does not pull in the
// action headers.
class BlockVisitorByIPAction;
class CopyLastMessageAction;
class CopyNicknameAction;
class LeaveRoomAction;
class SendFileToRoomAction;
class SendImageFromClipboardAction;
class ShowOperatorsInvitationList;
class SnippingToolAction;
class ToggleRoomImagePreviewAction;

// The nine actions of one room, children of the set.
class RoomActionsImpl : public AbstractRoomActions
{
public:
    RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

    qint64 roomId() const override { return m_roomId; }
    // The accessors are defined in the .cpp, where the action types are complete: a pointer to a
    // class that is only declared does not convert to QAction*.
    QAction* copyNicknameAction() override;
    QAction* copyLastMessageAction() override;
    QAction* leaveRoomAction() override;
    QAction* sendFileToRoomAction() override;
    QAction* sendImageFromClipboardAction() override;
    QAction* showOperatorsInvitationListAction() override;
    QAction* snippingToolAction() override;
    QAction* toggleRoomImagePreviewAction() override;
    QAction* blockVisitorByIPAction() override;
    void addActionsTo(QMenu* menu) override;
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) override;

private:
    // Kept for the invitation actions made later; the fixed ones receive it in the constructor.
    ViewContext* m_viewContext;
    qint64 m_roomId;
    // Set once in the constructor and never replaced, so a pointer obtained from an accessor stays
    // good as long as the set lives.
    CopyNicknameAction* m_copyNicknameAction;
    CopyLastMessageAction* m_copyLastMessageAction;
    LeaveRoomAction* m_leaveRoomAction;
    SendFileToRoomAction* m_sendFileToRoomAction;
    SendImageFromClipboardAction* m_sendImageFromClipboardAction;
    ShowOperatorsInvitationList* m_showOperatorsInvitationList;
    SnippingToolAction* m_snippingToolAction;
    ToggleRoomImagePreviewAction* m_toggleRoomImagePreviewAction;
    BlockVisitorByIPAction* m_blockVisitorByIPAction;
};

} // namespace room_actions_impl
