#pragma once

#include <QMenu>
#include <QPointer>

class ViewContext;

namespace main_menu_impl {

// The actions of the current room (of room -1 while there is none), swapped
// whenever the current room changes, open or not.
class RoomMenu : public QMenu
{
    Q_OBJECT

public:
    RoomMenu(ViewContext* viewContext, QWidget* parent);

private:
    void updateActions();

    // The window may delete the context before its menus.
    QPointer<ViewContext> m_viewContext;
};

} // namespace main_menu_impl
