/*
 * Fills the menu with the view context's own core actions, so it holds no command logic.
 */
#include "impl/login_button_context_menu.h"

#include "core_actions.h"
#include "view_context.h"

namespace left_tool_bar_impl {

LoginButtonContextMenu::LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    CoreActions* actions = viewContext->coreActions();
    // addAction() takes no ownership, so these actions outlive the menu.
    addAction(actions->setPresenceStatusToOnlineAction());
    addAction(actions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(actions->forceLogoutAction());
    addAction(actions->loginLogoutAction());
}

} // namespace left_tool_bar_impl
