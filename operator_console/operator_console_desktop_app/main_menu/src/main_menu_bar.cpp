/*
 * Fills the bar with its own set of the main menus.
 */
#include "main_menu_bar.h"

#include "impl/create_main_menus.h"

#include <QMenu>

MainMenuBar::MainMenuBar(ViewContext* viewContext, QWidget* parent)
    : QMenuBar(parent)
{
    // This policy also keeps the event from being passed on to the parent widget.
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (QMenu* menu : main_menu_impl::createMainMenus(viewContext, this))
        addMenu(menu);
}
