/*
 * Asks the model's visitor-to-room relations for the room of the table's current visitor, and uses
 * that one lookup both to enable the action and to carry it out. A change of the current cell or
 * of the table's data refreshes the enabled state; triggering makes the room current and then
 * shows the chats.
 */
#include "impl/go_to_chat_action.h"

#include "impl/visitor_list_actions.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_view.h"

#include "model.h"
#include "room.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_to_room_relations.h"

#include <QItemSelectionModel>

namespace visitor_list_view_impl {

GoToChatAction::GoToChatAction(ViewContext* viewContext, VisitorTableView* tableView,
                               Actions* parent)
    : QAction(VisitorListViewTexts::goToChat(), parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    connect(this, &QAction::triggered, this, &GoToChatAction::onTriggered);
    connect(tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GoToChatAction::updateEnabled);
    connect(tableView->model(), &QAbstractItemModel::dataChanged, this,
            &GoToChatAction::updateEnabled);
    // No signal has come yet, so the first state is set here.
    updateEnabled();
}

Room* GoToChatAction::roomOfCurrentVisitor(ViewContext* viewContext,
                                           const VisitorTableView* tableView)
{
    const Visitor* visitor = tableView->currentVisitor();
    if (!visitor)
        return nullptr;
    return viewContext->model()->visitorToRoomRelations()->roomOfVisitor(visitor->visitorId());
}

void GoToChatAction::updateEnabled()
{
    if (m_tableView->currentVisitor())
        setEnabled(roomOfCurrentVisitor(m_viewContext, m_tableView) != nullptr);
}

void GoToChatAction::onTriggered()
{
    // Looked up again, because the enabled state follows the table's signals and may be older than
    // the relations.
    const Room* room = roomOfCurrentVisitor(m_viewContext, m_tableView);
    if (!room)
        return;
    m_viewContext->setCurrentRoomId(room->roomId());
    // Through the context, so the stored view and the left tool bar agree.
    m_viewContext->setCurrentViewIndex(CurrentViewIndex::Chats);
}

} // namespace visitor_list_view_impl

#include "moc_go_to_chat_action.cpp"
