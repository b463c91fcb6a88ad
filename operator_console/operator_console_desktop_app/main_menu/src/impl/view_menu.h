#pragma once

#include <QMenu>

class ViewContext;

namespace main_menu_impl {

// The window's bars, split mode and the light or dark look.
class ViewMenu : public QMenu
{
    Q_OBJECT

public:
    ViewMenu(ViewContext* viewContext, QWidget* parent);
};

} // namespace main_menu_impl
