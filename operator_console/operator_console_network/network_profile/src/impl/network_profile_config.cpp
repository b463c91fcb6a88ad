/*
 * Builds and prints the dispatcher answer that carries chat servers. Both constructors hand the
 * base class the same fixed type tag; the default one leaves the server list empty.
 */
#include "impl/network_profile_config.h"

namespace network_profile_impl {

NetworkProfileConfig::NetworkProfileConfig()
    : DispatchResponse(TypeNetworkProfileConfig)
{}

NetworkProfileConfig::NetworkProfileConfig(const QString& accountName, int serialVersionId,
                                           int timeToLiveSec,
                                           const ChatWebConfigList& chatWebConfigs)
    : DispatchResponse(TypeNetworkProfileConfig, accountName, serialVersionId, timeToLiveSec)
    , m_chatWebConfigs(chatWebConfigs)
{}

// The base class's text is nested under "__super", so the common fields appear before the server
// list.
QString NetworkProfileConfig::toString() const
{
    return QLatin1String("NetworkProfileConfig[__super=") + DispatchResponse::toString() +
           QLatin1String(", m_chatWebConfigs=") + m_chatWebConfigs.toString() + QLatin1Char(']');
}

} // namespace network_profile_impl
