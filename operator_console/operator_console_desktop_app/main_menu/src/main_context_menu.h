#pragma once

#include "context_menu/context_menu_base.h"

class ViewContext;

// The six main menus as submenus of one pop-up menu, so that every command
// stays reachable while the menu bar is hidden. Deletes itself when closed.
class MainContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    MainContextMenu(ViewContext* viewContext, QWidget* parent);
};
