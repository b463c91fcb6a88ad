#pragma once

#include <QObject>

class ViewContext;

namespace main_window_impl {

// Mirrors the operator's permission to accept chats automatically into the
// room tab pane settings, where the accept switch reads it.
class MyOperatorPermissionsWatcher : public QObject
{
public:
    MyOperatorPermissionsWatcher(ViewContext* viewContext, QObject* parent);

    void sync();

private:
    ViewContext* m_viewContext;
};

} // namespace main_window_impl
