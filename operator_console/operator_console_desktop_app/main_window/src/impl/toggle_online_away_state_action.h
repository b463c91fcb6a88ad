#pragma once

#include <QAction>

class ViewContext;

namespace main_window_impl {

// Ctrl+Shift+S: Online becomes Away and Away Online, through the core
// presence actions; offline it does nothing. Only its shortcut shows it.
class ToggleOnlineAwayStateAction : public QAction
{
public:
    ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();

    ViewContext* m_viewContext;
};

} // namespace main_window_impl
