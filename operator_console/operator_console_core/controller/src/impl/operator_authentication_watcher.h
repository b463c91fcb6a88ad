#pragma once

#include <QObject>

class ControllerNeeds;
class NetworkEvent;

namespace controller_impl {

class OperatorPresenceManager;

// Answers the connection's request for authentication with "OPLOGIN", and
// reconnects when the login settings change while connected.
class OperatorAuthenticationWatcher : public QObject
{
    Q_OBJECT

public:
    OperatorAuthenticationWatcher(ControllerNeeds* needs, OperatorPresenceManager* presenceManager,
                                  QObject* parent);

private slots:
    void onLoginOptionsChanged();
    void onNetworkEvent(const NetworkEvent& event);

private:
    ControllerNeeds* m_needs;
    OperatorPresenceManager* m_presenceManager;
};

} // namespace controller_impl
