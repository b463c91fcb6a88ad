#pragma once

#include "context_menu/context_menu_base.h"

class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

// The menu of a table cell or a header section: what can be done with the
// cell and its visitor, finding, the column, freezing and the options. A row
// or column of -1 stands for none; the menu deletes itself when closed.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ContextMenu(ViewContext* viewContext, Actions* actions, int row, int column,
                VisitorTableView* tableView);
    ContextMenu(ViewContext* viewContext, Actions* actions, int column,
                VisitorTableView* tableView);

private:
    void addCellPart();
    void addColumnPart();

    ViewContext* m_viewContext;
    Actions* m_actions;
    VisitorTableView* m_tableView;
    int m_row;
    int m_column;
};

} // namespace visitor_list_view_impl
