#pragma once

#include "context_menu/context_menu_base.h"

class ViewContext;

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;

// The menu of the operator table: on the rows it starts with call, invite
// and mail for the selected operator; on the header it has only the column
// and options entries.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView,
                bool rowsMenu);
};

} // namespace operator_list_view_impl
