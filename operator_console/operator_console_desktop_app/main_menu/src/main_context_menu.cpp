/*
 * Gives the pop-up its own set of main menus, owned by it and deleted with it.
 */
#include "main_context_menu.h"

#include "impl/create_main_menus.h"

MainContextMenu::MainContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    for (QMenu* menu : main_menu_impl::createMainMenus(viewContext, this))
        addMenu(menu);
}
