#pragma once

#include "context_menu/context_menu_base.h"

class QAction;
class ViewContext;

namespace visitor_list_view_impl {

// The visitor list tool bar's menu: "Tool Bar" hides the bar for good (the
// options page brings it back), and the list's options.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(ViewContext* viewContext, QWidget* parent);

    QAction* toolBarAction() const { return m_toolBarAction; }
    QAction* optionsAction() const { return m_optionsAction; }

private slots:
    void onTriggered(QAction* action);

private:
    ViewContext* m_viewContext;
    QAction* m_toolBarAction;
    QAction* m_optionsAction;
};

} // namespace visitor_list_view_impl
