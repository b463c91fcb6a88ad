#pragma once

#include <QMenu>
#include <QPointer>

class ViewContext;

namespace main_menu_impl {

// The window's tools, the profile manager, the options and the display
// language. Shows why the blocked addresses entry is disabled, which a menu
// does not do by itself.
class ToolsMenu : public QMenu
{
    Q_OBJECT

public:
    ToolsMenu(ViewContext* viewContext, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    // Null once the window's actions are gone.
    QAction* accessRestrictionsAction() const;

    // The window may delete the context before its menus.
    QPointer<ViewContext> m_viewContext;
};

} // namespace main_menu_impl
