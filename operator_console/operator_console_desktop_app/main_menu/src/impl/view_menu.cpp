/*
 * Builds the View menu from shared window actions and the dark mode action of the core scope.
 */
#include "impl/view_menu.h"

#include "main_menu_texts.h"

#include "core_actions.h"
#include "main_window_actions.h"
#include "view_config.h"
#include "view_context.h"

namespace main_menu_impl {

ViewMenu::ViewMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::view(), parent)
{
    MainWindowActions* window = viewContext->mainWindowActions();
    // Where the menu bar is always visible there is nothing to toggle, so the menu starts with the
    // side bar entry.
    if (!ViewConfig::isMenuBarAlwaysVisible())
        addAction(window->toggleMenuBarAction());
    addAction(window->toggleSideBarAction());
    addAction(window->toggleStatusBarAction());
    addAction(window->toggleSplitModeAction());
    addSeparator();
    addAction(viewContext->coreActions()->toggleDarkModeAction());
}

} // namespace main_menu_impl
