/*
 * Leaves a room on trigger, either straight through the controller or by way of a confirmation
 * box, as the profile's room tab setting says. The action is enabled and visible only while
 * isTalker holds for the room, which is checked at construction and at each relation type change.
 */
#include "leave_room_action.h"

#include "controller.h"
#include "leave_room_confirmation_message_box.h"
#include "main_window.h"
#include "model.h"
#include "room.h"
#include "room_actions_texts.h"
#include "room_tab_pane_config.h"
#include "tool_widget/tool_widget.h"
#include "view_context.h"

#include <QDebug>

namespace room_actions_impl {

LeaveRoomAction::LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::leaveThisRoom(), parent)
{
    updateState();
    followRelationType([this] { updateState(); });
    connect(this, &QAction::triggered, this, [this] {
        if (!room()) {
            qCritical().noquote() << ModelUtil::roomNotFoundMessage(this->roomId());
            return;
        }
        if (RoomTabPaneConfig::getFrom(this->viewContext()->profile()).m_askBeforeClosingRoom) {
            // Nothing has been left yet on this path: the box's Yes button makes the leaveRoom
            // call, so the handler must return here.
            auto* box = new LeaveRoomConfirmationMessageBox(this->roomId(), this->viewContext());
            ToolWidget::open(box, this->viewContext()->mainWindow(), ToolWidgetParams());
            return;
        }
        this->viewContext()->controller()->leaveRoom(this->roomId());
    });
}

void LeaveRoomAction::updateState()
{
    // If the room is gone, the enabled and visible flags stay as last set.
    const Room* r = room();
    if (!r) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId());
        return;
    }
    setEnabled(isTalker(r));
    setVisible(isTalker(r));
}

} // namespace room_actions_impl
