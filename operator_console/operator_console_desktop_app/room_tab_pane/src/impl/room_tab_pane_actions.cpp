/*
 * Gives the room tab pane its keyboard actions for accepting, denying, switching and closing
 * chats. Each handler asks the view context for the current room at the moment it is triggered and
 * does nothing when that room is missing or in the wrong state. Leaving a room goes through that
 * room's own leave action, so the shortcut behaves just as the action does.
 */
#include "impl/room_tab_pane_actions.h"

#include "impl/leave_all_rooms_confirmation_message_box.h"
#include "impl/room_tabs_ordering.h"

#include "controller.h"
#include "main_window.h"
#include "model.h"
#include "profile.h"
#include "room.h"
#include "room_actions.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include "tool_widget/tool_widget.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace room_tab_pane_impl {

Actions::Actions(ViewContext* viewContext, QWidget* pane)
    : QObject(pane)
    , m_viewContext(viewContext)
    , m_acceptChat(addAction(pane, "Accept Chat", "Ctrl+Shift+A", &Actions::acceptChat))
    , m_denyChat(addAction(pane, "Deny Chat", "Ctrl+Shift+D", &Actions::denyChat))
    , m_switchToNextRoom(
          addAction(pane, "Switch To Next Room", "Ctrl+E", &Actions::switchToNextRoom))
    , m_closeChat(addAction(pane, "Close Chat", "Ctrl+Shift+X", &Actions::closeChat))
    , m_closeAllChats(addAction(pane, "Close All Chats", "Ctrl+Shift+Q", &Actions::closeAllChats))
{}

// The Actions object owns the action, while adding it to the pane makes the shortcut work, by Qt's
// default, wherever the focus is in the pane's active window.
QAction* Actions::addAction(QWidget* pane, const char* text, const char* shortcut,
                            void (Actions::*handler)())
{
    auto* action = new QAction(QString::fromLatin1(text), this);
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::NativeText));
    connect(action, &QAction::triggered, this, handler);
    pane->addAction(action);
    return action;
}

void Actions::acceptChat()
{
    const Room* room = m_viewContext->currentRoom();
    // Checked here because the shortcut can be pressed when no call is waiting in the current
    // room.
    if (room && room->canAcceptVisitorCall())
        m_viewContext->controller()->acceptVisitorCall(room->roomId());
}

void Actions::denyChat()
{
    // Denying is leaving a room whose call can still be accepted; once it cannot, this does
    // nothing, unlike closeChat().
    leaveCurrentRoom(true);
}

void Actions::closeChat()
{
    leaveCurrentRoom(false);
}

void Actions::leaveCurrentRoom(bool onlyWhileCalling)
{
    const Room* room = m_viewContext->currentRoom();
    if (!room || (onlyWhileCalling && !room->canAcceptVisitorCall()))
        return;
    // Disabled on a monitored room, where it ignores the trigger.
    if (RoomActions* actions = m_viewContext->roomActions(room->roomId()))
        actions->leaveRoomAction()->trigger();
}

void Actions::switchToNextRoom()
{
    const Room* current = m_viewContext->currentRoom();
    if (!current)
        return;
    QList<Room*> rooms =
        m_viewContext->model()->roomPool()->roomsByRelationType(current->relationType());
    // With a single room there is no other to switch to.
    if (rooms.size() < 2)
        return;
    // The order of the tabs on screen.
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile())
            .m_showChatRoomsWithNewIncomingMessagesAtTheTop)
        rooms = sortRoomsWithNewIncomingMessagesAtTheTop(m_viewContext, rooms);
    // Wraps round at the end: with three rooms and the last one current, (2 + 1) % 3 gives 0, the
    // first. Only rooms of the current room's relation take part, so the switch stays within one
    // list.
    const qsizetype index = rooms.indexOf(current);
    const Room* next = rooms.at((index + 1) % rooms.size());
    m_viewContext->setCurrentRoomId(next->roomId());
}

void Actions::closeAllChats()
{
    // With the question switched off, all rooms are left at once. Otherwise this method only opens
    // the message box and leaves no room itself.
    if (!RoomTabPaneConfig::getFrom(m_viewContext->profile()).m_askBeforeClosingRoom) {
        m_viewContext->leaveAllRooms();
        return;
    }
    ToolWidget::open(new LeaveAllRoomsConfirmationMessageBox(m_viewContext),
                     m_viewContext->mainWindow(), ToolWidgetParams());
}

} // namespace room_tab_pane_impl
