#pragma once

#include "context_menu/context_menu_base.h"

class Profile;

namespace operator_list_view_impl {

class Actions;

// The tool bar's menu: unchecking "Tool Bar" hides the tool bar in the
// profile's settings; the options page brings it back.
class ToolBarContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    ToolBarContextMenu(Actions* actions, Profile* profile, QWidget* parent);

    QAction* toolBarAction() const { return m_toolBarAction; }

private:
    void onTriggered(QAction* action);

    Profile* m_profile;
    QAction* m_toolBarAction;
};

} // namespace operator_list_view_impl
