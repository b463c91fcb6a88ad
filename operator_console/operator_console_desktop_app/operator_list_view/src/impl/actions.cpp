/*
 * Creates the operator table's actions and carries out the ones that act on a column or open the
 * options. Those five are plain QActions made by createAction() and wired to one slot,
 * onActionTriggered(), which tells them apart by their sender. The call and mail actions are
 * objects with handlers of their own, so their triggers do not come through here. The column is
 * read from the table at the moment of the trigger, not stored in the action.
 */
#include "impl/actions.h"

#include "impl/call_to_operator_action.h"
#include "impl/mail_to_operator_action.h"
#include "impl/operator_list_view_config.h"
#include "impl/operator_table_view.h"
#include "operator_list_view_texts.h"

#include "view_commons_texts.h"

#include "profile.h"
#include "view_context.h"

#include <QAction>
#include <QDebug>

namespace operator_list_view_impl {

// The table must have its model set by now: the call and mail actions connect to its model and
// selection model while they are being constructed.
Actions::Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
    , m_callToOperatorAction(new CallToOperatorAction(viewContext, tableView, this))
    , m_mailToOperatorAction(new MailToOperatorAction(tableView, this))
    , m_ascendingOrderAction(createAction(OperatorListViewTexts::ascendingOrder()))
    , m_descendingOrderAction(createAction(OperatorListViewTexts::descendingOrder()))
    , m_resizeColumnToContentsAction(createAction(OperatorListViewTexts::resizeColumnToContents()))
    , m_hideColumnAction(createAction(OperatorListViewTexts::hideColumn()))
    , m_optionsAction(createAction(ViewCommonsTexts::options()))
{}

QAction* Actions::createAction(const QString& text)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, &Actions::onActionTriggered);
    return action;
}

void Actions::onActionTriggered()
{
    // Works only for a signal delivery: on a direct call sender() is null and the unknown-action
    // branch below is taken.
    const QObject* action = sender();
    const int column = m_tableView->contextMenuColumn();
    // Comes before the column check, because the options entry needs no column and must work when
    // it is negative.
    if (action == m_optionsAction) {
        m_viewContext->profile()->showOptionsWidget(
            OperatorListViewConfig::staticConfigSectionClassName());
        return;
    }
    const bool columnAction =
        action == m_ascendingOrderAction || action == m_descendingOrderAction ||
        action == m_resizeColumnToContentsAction || action == m_hideColumnAction;
    if (!columnAction) {
        qCritical().noquote() << "Must never been here!";
        return;
    }
    // The menu offers no column entry beside every column.
    if (column < 0)
        return;
    if (action == m_ascendingOrderAction)
        m_tableView->sortByColumn(column, Qt::AscendingOrder);
    else if (action == m_descendingOrderAction)
        m_tableView->sortByColumn(column, Qt::DescendingOrder);
    else if (action == m_resizeColumnToContentsAction)
        m_tableView->resizeColumnToContents(column);
    else
        m_tableView->hideTableColumn(column);
}

} // namespace operator_list_view_impl
