#pragma once

#include "visitor_details_view.h"
// The inline getter below converts the QPointer, which needs the class.
#include "visitor_details_window.h"
#include "visitor_list_view.h"

#include <QPointer>

class QModelIndex;

namespace visitor_list_view_impl {

class Actions;
class FindDialog;
class ToolBar;
class VisitorTableView;

// The visitor list put together: the tool bar above the table, the menus,
// the find dialog and at most one details window, which follows the current
// row once open.
class VisitorListViewImpl : public VisitorListView
{
    Q_OBJECT

public:
    VisitorListViewImpl(ViewContext* viewContext, QWidget* parent);

    void showVisitorDetails(qint64 visitorId) override;
    void showPopupFindDialog() override;
    void setCurrentVisitor(qint64 visitorId) override;
    void scrollToCurrentVisitor() override;

    VisitorTableView* tableView() const { return m_tableView; }
    Actions* actions() const { return m_actions; }
    ToolBar* toolBar() const { return m_toolBar; }
    FindDialog* findDialog() const { return m_findDialog; }
    // Null while no window is open.
    VisitorDetailsWindow* detailsWindow() const { return m_detailsWindow; }

private slots:
    void onCustomContextMenuRequested(const QPoint& pos);
    void onShowDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab type);
    void onDoubleClicked(const QModelIndex& index);
    void onCurrentModelIndexChanged();
    void onFindPressed();

private:
    VisitorDetailsWindow* ensureDetailsWindow();

    ViewContext* m_viewContext;
    VisitorTableView* m_tableView;
    Actions* m_actions;
    ToolBar* m_toolBar;
    FindDialog* m_findDialog;
    // The window deletes itself when the user closes it.
    QPointer<VisitorDetailsWindow> m_detailsWindow;
};

} // namespace visitor_list_view_impl
