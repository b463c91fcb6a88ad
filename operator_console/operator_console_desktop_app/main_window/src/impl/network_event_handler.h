#pragma once

#include <QObject>

class NetworkEvent;
class NetworkStateChangedNetworkEvent;
class QWidget;
class ViewContext;

namespace main_window_impl {

// The window's one receiver of its connection's events that acts on them:
// server events go into the model, going offline empties the model, and a
// failed login brings up the login dialog or a box saying why. The window's
// deleter finds it by its object name and removes it first, so that nothing
// reaches a window on its way out.
class NetworkEventHandler : public QObject
{
    Q_OBJECT

public:
    NetworkEventHandler(ViewContext* viewContext, QObject* parent);

private slots:
    void onNetworkEvent(const NetworkEvent& networkEvent);

private:
    void handle(const NetworkStateChangedNetworkEvent& event);
    void present(QWidget* box);

    ViewContext* m_viewContext;
};

} // namespace main_window_impl
