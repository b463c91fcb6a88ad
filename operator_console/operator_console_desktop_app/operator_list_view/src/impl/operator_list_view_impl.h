/*
 * Declares the widget that joins the tool bar, the table and their shared actions, and hands each
 * out through an accessor.
 */
#pragma once

#include "operator_list_view.h"

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;
class ToolBar;

class OperatorListViewImpl : public OperatorListView
{
    Q_OBJECT

public:
    OperatorListViewImpl(ViewContext* viewContext, QWidget* parent);

    Actions* actions() const { return m_actions; }
    OperatorTableView* tableView() const { return m_tableView; }
    ToolBar* toolBar() const { return m_toolBar; }

private:
    // Serves both the rows and the header; sender() tells them apart, so it must be reached
    // through a signal.
    void onCustomContextMenuRequested();

    ViewContext* m_viewContext;
    OperatorTableView* m_tableView;
    Actions* m_actions;
    ToolBar* m_toolBar;
};

} // namespace operator_list_view_impl
