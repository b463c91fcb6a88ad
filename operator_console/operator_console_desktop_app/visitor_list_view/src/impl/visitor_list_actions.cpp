/*
 * Creates the list's commands and sends them through one slot, except the switch to a chat, which
 * handles itself. The slot finds out which command was triggered by comparing the sender with the
 * stored pointers. Column commands use the context column, which a menu sets while it is being
 * built. Commands on a visitor come last in the chain, are passed on while the table has a current
 * visitor, and read their data from the current cell.
 */
#include "impl/visitor_list_actions.h"

#include "impl/go_to_chat_action.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_view.h"

#include "model.h"
#include "profile.h"
#include "room_pool.h"
#include "view_commons_texts.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_details_view.h"
#include "visitor_table_config.h"

#include "links/link_opener.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QUrl>

namespace visitor_list_view_impl {

Actions::Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    m_copyText = addAction(VisitorListViewTexts::copyText());
    m_copyLinkLocation = addAction(VisitorListViewTexts::copyLinkLocation());
    m_openLink = addAction(VisitorListViewTexts::openLinkInDefaultBrowser());
    m_generalInfo = addAction(VisitorListViewTexts::generalInfo());
    m_navigations = addAction(VisitorListViewTexts::navigations());
    // Not made by addAction(), so onActionTriggered() does not hear of it: the class connects the
    // triggered signal to a slot of its own.
    m_goToChat = new GoToChatAction(viewContext, tableView, this);
    m_proactiveChat = addAction(VisitorListViewTexts::proactiveChat());
    m_find = addAction(VisitorListViewTexts::findEllipsis());
    m_ascendingOrder = addAction(VisitorListViewTexts::ascendingOrder());
    m_descendingOrder = addAction(VisitorListViewTexts::descendingOrder());
    m_resizeColumn = addAction(VisitorListViewTexts::resizeColumnToContents());
    m_hideColumn = addAction(VisitorListViewTexts::hideColumn());
    m_options = addAction(ViewCommonsTexts::optionsEllipsis());
    m_freeze = addAction(VisitorListViewTexts::freezeTheList());
    m_unfreeze = addAction(VisitorListViewTexts::unfreezeTheList());

    m_find->setShortcut(
        QKeySequence::fromString(QStringLiteral("Ctrl+F"), QKeySequence::NativeText));
    // A window shortcut of the table: it works while the table is visible in
    // the active window, and not from another page of the info pane.
    tableView->addAction(m_find);
}

// The returned pointer is the action's identity: a new command needs a member to hold it and a
// branch in onActionTriggered() or onVisitorActionTriggered(), or triggering it does nothing.
QAction* Actions::addAction(const QString& text)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    return action;
}

void Actions::onActionTriggered()
{
    // sender() is null when the slot is called directly instead of through a signal.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (action == m_find) {
        emit m_tableView->showPopupFindDialog();
    } else if (action == m_ascendingOrder || action == m_descendingOrder) {
        // The context column is -1 until a menu sets it. ContextMenu leaves the column entries out
        // for -1, so a sort started there has a column.
        m_tableView->sortByColumn(
            m_contextColumn, action == m_ascendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder);
    } else if (action == m_resizeColumn) {
        resizeContextColumnToContents();
    } else if (action == m_hideColumn) {
        m_tableView->hideColumn(m_contextColumn);
    } else if (action == m_options) {
        m_viewContext->profile()->showOptionsWidget(
            VisitorTableConfig::staticConfigSectionClassName());
    } else if (action == m_freeze || action == m_unfreeze) {
        // Two actions share one call: freezing passes true, unfreezing false.
        m_tableView->freezeUnfreezeVisitorList(action == m_freeze);
    } else if (const Visitor* visitor = m_tableView->currentVisitor()) {
        // The copy, link, information and proactive chat commands arrive here; without a current
        // visitor they end silently.
        onVisitorActionTriggered(action, visitor->visitorId());
    }
}

void Actions::onVisitorActionTriggered(QAction* action, qint64 visitorId)
{
    // The text and the link are asked of the current cell, not of the row as a whole, so the
    // column counts too.
    const QModelIndex current = m_tableView->currentIndex();
    if (action == m_copyText) {
        QGuiApplication::clipboard()->setText(current.data(Qt::DisplayRole).toString());
    } else if (action == m_copyLinkLocation) {
        QGuiApplication::clipboard()->setText(current.data(VisitorTableModel::LinkRole).toString());
    } else if (action == m_openLink) {
        // The link comes from the visitor's browser: the opener takes web and
        // mail addresses only, and an empty one opens nothing.
        const QString link = current.data(VisitorTableModel::LinkRole).toString();
        if (!link.isEmpty())
            LinkOpener::open(QUrl(link, QUrl::TolerantMode));
    } else if (action == m_generalInfo) {
        // Opening the dialog is left to whoever listens to the table's signal; the argument names
        // the tab to start on.
        emit m_tableView->showDetailsDialog(VisitorDetailsView::GeneralInfoTab);
    } else if (action == m_navigations) {
        emit m_tableView->showDetailsDialog(VisitorDetailsView::NavigationsTab);
    } else if (action == m_proactiveChat) {
        m_viewContext->model()->roomPool()->startProactiveChat(visitorId);
    }
}

// Skips the initial -1, which stands for no column.
void Actions::resizeContextColumnToContents()
{
    // The larger of the cells' and the header section's size hint.
    if (m_contextColumn >= 0)
        m_tableView->resizeColumnToContents(m_contextColumn);
}

} // namespace visitor_list_view_impl

#include "moc_visitor_list_actions.cpp"
