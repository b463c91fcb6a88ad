#pragma once

#include <QMenu>

class ViewContext;

namespace main_menu_impl {

// Login and logout, the own presence, the window and the program.
class FileMenu : public QMenu
{
    Q_OBJECT

public:
    FileMenu(ViewContext* viewContext, QWidget* parent);
};

} // namespace main_menu_impl
