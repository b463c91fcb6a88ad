/*
 * Runs one polling session at a time: start() builds a fresh selector and poller, and release()
 * drops both. Server lists travel from the poller's depot through a slot here into the selector,
 * while a refusal ends the session and is then reported to the owner. The two pointers are the
 * only session state, so a null pointer means stopped, and the methods that use them check for it.
 */
#include "impl/network_profile_impl.h"

#include "impl/chat_web_selector.h"
#include "impl/dispatch_poller.h"
#include "impl/dispatch_response_depot.h"
#include "impl/network_profile_config.h"
#include "impl/network_profile_diagnostics_impl.h"
#include "impl/server_unavailable_error_config.h"
#include "network_profile.h"
#include "network_profile_needs.h"
#include "server_unavailable_error_info.h"

#include <QDebug>

namespace network_profile_impl {

NetworkProfileImpl::NetworkProfileImpl(NetworkProfileNeeds* needs, NetworkProfile* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_diagnostics(new NetworkProfileDiagnosticsImpl(this))
{}

NetworkProfileDiagnostics* NetworkProfileImpl::diagnostics() const
{
    return m_diagnostics;
}

DispatchPoller* NetworkProfileImpl::dispatchPoller() const
{
    return m_dispatchPoller;
}

ChatWebSelector* NetworkProfileImpl::chatWebSelector() const
{
    return m_chatWebSelector;
}

void NetworkProfileImpl::start()
{
    // Ends a session that may still be running, so that start() can be called twice without two
    // pollers working side by side.
    release();
    m_chatWebSelector = new ChatWebSelector(this);
    m_dispatchPoller = new DispatchPoller(m_needs, this);
    DispatchResponseDepot* depot = m_dispatchPoller->dispatchResponseDepot();
    // The slots receive plain pointers to responses, so they run directly inside the emit, while
    // the response still exists. Both connections are made before the poller starts, so that no
    // answer goes unheard.
    connect(depot, &DispatchResponseDepot::networkProfileConfigUpdated, this,
            &NetworkProfileImpl::onNetworkProfileConfigUpdated, Qt::DirectConnection);
    connect(depot, &DispatchResponseDepot::serverUnavailableError, this,
            &NetworkProfileImpl::onServerUnavailableError, Qt::DirectConnection);
    m_dispatchPoller->start();
}

void NetworkProfileImpl::stop()
{
    release();
}

void NetworkProfileImpl::release()
{
    if (m_chatWebSelector) {
        // Deletion is deferred because release() can run inside a signal of the poller's own
        // depot, as it does on a refusal; deleting at once would destroy objects whose code is
        // still on the call stack. The pointer is cleared right away, so callers see the stopped
        // state before the object is gone.
        m_chatWebSelector->deleteLater();
        m_chatWebSelector = nullptr;
    }
    if (m_dispatchPoller) {
        // A released poller may still publish before it is gone; after a restart
        // that would feed the new selector with the old run's answer.
        m_dispatchPoller->dispatchResponseDepot()->disconnect(this);
        m_dispatchPoller->deleteLater();
        m_dispatchPoller = nullptr;
    }
}

void NetworkProfileImpl::discardChatWeb(const QString& chatWebId)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    m_chatWebSelector->discardChatWeb(chatWebId);
}

// Gives a default-constructed ChatWebConfig while stopped, so callers need no check for a running
// session.
ChatWebConfig NetworkProfileImpl::selectedChatWebConfig() const
{
    return m_chatWebSelector ? m_chatWebSelector->currentChatWebConfig() : ChatWebConfig();
}

void NetworkProfileImpl::onNetworkProfileConfigUpdated(
    const NetworkProfileConfig* networkProfileConfig)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    if (!networkProfileConfig) {
        qCritical() << "networkProfileConfig == nullptr";
        return;
    }
    m_chatWebSelector->setChatWebConfigs(networkProfileConfig->m_chatWebConfigs);
}

void NetworkProfileImpl::onServerUnavailableError(const ServerUnavailableErrorConfig* config)
{
    qWarning().noquote() << config->toString();
    // Copied first: the response belongs to the poller released below.
    const ServerUnavailableErrorInfo info(config->m_accountName, config->m_explanation,
                                          config->m_moreInfoUrl);
    // The session is released before the owner is told. The owner may call start() from inside the
    // notification, and a release after it would tear down that new session.
    release();
    m_needs->onServerUnavailableError(info);
}

} // namespace network_profile_impl

#include "moc_network_profile_impl.cpp"
