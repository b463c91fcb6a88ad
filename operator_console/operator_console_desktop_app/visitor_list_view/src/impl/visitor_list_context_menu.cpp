/*
 * Assembles a menu from the shared actions, according to the cell or header section it was opened
 * on. The constructor first stores the column in Actions, where the column commands look it up
 * when triggered. The cell part and the column part add nothing when their row or column is -1.
 */
#include "impl/visitor_list_context_menu.h"

#include "impl/go_to_chat_action.h"
#include "impl/visitor_list_actions.h"
#include "impl/visitor_table_column.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_view.h"

#include "model.h"
#include "view_context.h"
#include "visitor.h"

#include <QAction>
#include <QDebug>
#include <QHeaderView>

namespace visitor_list_view_impl {

ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column,
                         VisitorTableView* tableView)
    : ContextMenuBase(tableView)
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
    , m_row(row)
    , m_column(column)
{
    actions->setContextColumn(column);
    addCellPart();
    addAction(actions->findAction());
    addSeparator();
    addColumnPart();
    addAction(tableView->isFrozen() ? actions->unfreezeAction() : actions->freezeAction());
    addSeparator();
    addAction(actions->optionsAction());
}

// A header section has no row: -1 makes addCellPart() return at once, and the rest is built as for
// a cell.
ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, int column,
                         VisitorTableView* tableView)
    : ContextMenu(viewContext, actions, -1, column, tableView)
{}

void ContextMenu::addCellPart()
{
    if (m_row == -1)
        return;
    const QModelIndex index = m_tableView->model()->index(m_row, m_column);
    if (!index.isValid())
        return;
    addAction(m_actions->copyTextAction());
    if (m_column == VisitorTableColumn::IspColumn ||
        m_column == VisitorTableColumn::CurrentPageColumn ||
        m_column == VisitorTableColumn::ReferrerColumn) {
        addAction(m_actions->copyLinkLocationAction());
        addSeparator();
        addAction(m_actions->openLinkAction());
    }
    addSeparator();
    // The visitor is that of the menu's own row, whereas the commands use the table's current row
    // when triggered, so both must be the same row.
    const Visitor* visitor = index.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
    if (!visitor) {
        qCritical() << "Visitor is nullptr";
        // The text and link entries are already in the menu, and the constructor goes on with Find
        // and the column part.
        return;
    }
    addAction(m_actions->generalInfoAction());
    addAction(m_actions->navigationsAction());
    addAction(m_actions->goToChatAction());
    addAction(m_actions->proactiveChatAction());
    addSeparator();
    m_actions->proactiveChatAction()->setEnabled(
        m_viewContext->model()->isVisitorInvitable(visitor->visitorId()));
}

void ContextMenu::addColumnPart()
{
    if (m_column == -1)
        return;
    const QHeaderView* header = m_tableView->horizontalHeader();
    // Descending is offered just where this column is already sorted ascending; sorted descending,
    // by another column or not at all, it offers ascending.
    const bool ascendingHere = header->isSortIndicatorShown() &&
                               header->sortIndicatorSection() == m_column &&
                               header->sortIndicatorOrder() == Qt::AscendingOrder;
    addAction(ascendingHere ? m_actions->descendingOrderAction()
                            : m_actions->ascendingOrderAction());
    addAction(m_actions->resizeColumnAction());
    addAction(m_actions->hideColumnAction());
    addSeparator();
}

} // namespace visitor_list_view_impl

#include "moc_visitor_list_context_menu.cpp"
