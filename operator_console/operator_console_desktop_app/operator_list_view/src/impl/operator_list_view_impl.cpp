/*
 * Assembles the operator list: a tool bar above a table, both working with one set of actions. The
 * order of construction matters, since the actions take the table and the tool bar takes both.
 * Right-clicks on the rows and on the header end in one slot.
 */
#include "impl/operator_list_view_impl.h"

#include "impl/actions.h"
#include "impl/context_menu.h"
#include "impl/operator_list_view_config.h"
#include "impl/operator_table_view.h"
#include "impl/tool_bar.h"

#include "view_context.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace operator_list_view_impl {

OperatorListViewImpl::OperatorListViewImpl(ViewContext* viewContext, QWidget* parent)
    : OperatorListView(parent)
    , m_viewContext(viewContext)
{
    // Comes before the table view, whose constructor already reads this section from the profile.
    registerOperatorListViewConfig();

    m_tableView = new OperatorTableView(viewContext->profile(), viewContext->model(), this);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The table view connected its own slot to this signal in its constructor. Qt runs slots in
    // connection order, so the clicked column is recorded before the menu opens.
    connect(m_tableView, &QWidget::customContextMenuRequested, this,
            &OperatorListViewImpl::onCustomContextMenuRequested);
    connect(m_tableView->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &OperatorListViewImpl::onCustomContextMenuRequested);

    m_actions = new Actions(viewContext, m_tableView, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new ToolBar(viewContext, m_actions, m_tableView, this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableView);
}

void OperatorListViewImpl::onCustomContextMenuRequested()
{
    const bool rowsMenu = sender() == m_tableView;
    (new ContextMenu(m_viewContext, m_actions, m_tableView, rowsMenu))->popup();
}

} // namespace operator_list_view_impl
