/*
 * Ties a network profile to one NetworkImpl. The getters ask that object anew on each call and
 * keep no copy, while the two notifications run the other way and drive its state. What a usable
 * new selection does depends on how far the connection has got.
 */
#include "impl/network_profile_needs_impl.h"

#include "chat_web_config.h"
#include "impl/http_channel.h"
#include "impl/network_impl.h"
#include "logged_network_access_manager.h"
#include "network_needs.h"
#include "server_unavailable_error_info.h"

#include <QDebug>

namespace network_core_impl {

NetworkProfileNeedsImpl::NetworkProfileNeedsImpl(NetworkImpl* network)
    : NetworkProfileNeeds(network)
    , m_network(network)
{}

QNetworkAccessManager* NetworkProfileNeedsImpl::networkAccessManager()
{
    return m_network->networkAccessManager();
}

QString NetworkProfileNeedsImpl::accountName() const
{
    return m_network->needs()->accountName();
}

QString NetworkProfileNeedsImpl::connectionId() const
{
    return m_network->connectionId();
}

void NetworkProfileNeedsImpl::onSelectedChatWebChanged()
{
    // Without a chat server there is nothing to connect to, whatever the state. The state machine
    // tries again from TemporaryFailureOffline after 60 seconds.
    if (m_network->selectedChatWebConfig().isNull()) {
        m_network->setNetworkState(NetworkState::TemporaryFailureOffline);
        return;
    }
    const NetworkState state = m_network->networkState();
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        qCritical().noquote() << "ChatWebConfig updated while m_networkState=" + state.name();
        break;
    case NetworkState::GettingChatWebConfig:
        m_network->setNetworkState(NetworkState::Connecting);
        break;
    // The connection is past waiting for a selection, so its state stays and only the channel is
    // started.
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        m_network->httpChannel()->start();
        break;
    default:
        qCritical().noquote() << "Unexpected m_networkState:" << state.name();
        break;
    }
}

void NetworkProfileNeedsImpl::onServerUnavailableError(const ServerUnavailableErrorInfo& info)
{
    // SteadyOffline has no time-out in the state machine, so no retry follows by itself. It is set
    // before listeners hear of the error.
    m_network->setNetworkState(NetworkState::SteadyOffline);
    emit m_network->networkEvent(ServerUnavailableErrorNetworkEvent(
        info.m_accountName, info.m_explanation, info.m_moreInfoUrl));
}

} // namespace network_core_impl
