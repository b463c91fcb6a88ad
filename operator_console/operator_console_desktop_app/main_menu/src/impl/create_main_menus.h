#pragma once

#include <QList>

class QMenu;
class QWidget;
class ViewContext;

namespace main_menu_impl {

// Six new menus owned by `parent`: File, View, Room, Tools, Help, Diagnostics.
QList<QMenu*> createMainMenus(ViewContext* viewContext, QWidget* parent);

} // namespace main_menu_impl
