/*
 * Builds the six menus in the one order that the menu bar and the pop-up menu share. The tests
 * find a menu by its position: Room is 2, Diagnostics 5.
 */
#include "impl/create_main_menus.h"

#include "impl/diagnostics_menu.h"
#include "impl/file_menu.h"
#include "impl/help_menu.h"
#include "impl/room_menu.h"
#include "impl/tools_menu.h"
#include "impl/view_menu.h"

namespace main_menu_impl {

QList<QMenu*> createMainMenus(ViewContext* viewContext, QWidget* parent)
{
    return {new FileMenu(viewContext, parent), new ViewMenu(viewContext, parent),
            new RoomMenu(viewContext, parent), new ToolsMenu(viewContext, parent),
            new HelpMenu(viewContext, parent), new DiagnosticsMenu(viewContext, parent)};
}

} // namespace main_menu_impl
