#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

// Keeps the main window's title on who is logged in, the diagnostics mode and
// the operator's presence.
class MainWindowTitle : public QObject
{
public:
    MainWindowTitle(ViewContext* viewContext, QObject* parent);

    void update();

private:
    ViewContext* m_viewContext;
};

} // namespace main_window_impl
