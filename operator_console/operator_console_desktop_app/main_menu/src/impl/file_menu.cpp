/*
 * Builds the File menu in four groups from actions of the core, window and global scopes. The
 * actions are only inserted and stay with their owners, so a second File menu can show the same
 * ones.
 */
#include "impl/file_menu.h"

#include "main_menu_texts.h"

#include "core_actions.h"
#include "global_actions.h"
#include "main_window_actions.h"
#include "view_context.h"

namespace main_menu_impl {

FileMenu::FileMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::file(), parent)
{
    CoreActions* core = viewContext->coreActions();
    MainWindowActions* window = viewContext->mainWindowActions();
    addAction(core->loginLogoutAction());
    addAction(core->forceLogoutAction());
    addSeparator();
    // Unlike the shared actions, this submenu is created and owned by the File menu.
    QMenu* status = addMenu(MainMenuTexts::myStatus());
    status->addAction(core->setPresenceStatusToOnlineAction());
    status->addAction(core->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(window->showHideMainWindowAction());
    addAction(window->closeAction());
    addSeparator();
    addAction(viewContext->globalActions()->exitAction());
}

} // namespace main_menu_impl
