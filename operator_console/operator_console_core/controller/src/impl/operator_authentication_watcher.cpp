/*
 * Turns two signals into login traffic: a change of the login options makes the network reconnect,
 * and an authentication-required event is answered with one OPLOGIN. The credentials are read from
 * the needs at that moment, so a reconnect after a change logs in with the new ones.
 */
#include "operator_authentication_watcher.h"

#include "args.h"
#include "controller_needs.h"
#include "network.h"
#include "operator_presence_manager.h"

namespace controller_impl {

OperatorAuthenticationWatcher::OperatorAuthenticationWatcher(
    ControllerNeeds* needs, OperatorPresenceManager* presenceManager, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_presenceManager(presenceManager)
{
    connect(m_needs, &ControllerNeeds::loginOptionsChanged, this,
            &OperatorAuthenticationWatcher::onLoginOptionsChanged);
    connect(m_needs->network(), &Network::networkEvent, this,
            &OperatorAuthenticationWatcher::onNetworkEvent);
}

void OperatorAuthenticationWatcher::onLoginOptionsChanged()
{
    // Steady offline has no connection to renew; the new options are read at the next
    // authentication request anyway.
    if (m_needs->network()->networkState() != NetworkState::SteadyOffline)
        m_needs->network()->reconnectToChatServer();
}

void OperatorAuthenticationWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() != NetworkEvent::TypeAuthenticationRequiredNetworkEvent)
        return;
    // The password travels in the command only; nothing here prints the list.
    Args args;
    args.add(m_needs->companyLogin());
    args.add(m_needs->operatorLogin());
    args.add(m_needs->operatorPassword());
    // While a login is pending, this is the "away when logging in" setting, whatever the idle
    // detector says.
    args.addInt64(m_presenceManager->status().value());
    m_needs->network()->sendCommandToServer(QStringLiteral("OPLOGIN"), args);
}

} // namespace controller_impl
