#pragma once

#include "context_menu/context_menu_base.h"

class ViewContext;

namespace left_tool_bar_impl {

// Online, Away, then force logout and login/logout.
class LoginButtonContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent);
};

} // namespace left_tool_bar_impl
