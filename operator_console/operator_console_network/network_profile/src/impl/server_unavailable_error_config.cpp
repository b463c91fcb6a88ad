/*
 * Builds and prints the answer by which a dispatcher refuses the account: the common response
 * fields plus two texts for the user. Both constructors pass the same type tag to the base class,
 * and the default one leaves the texts empty.
 */
#include "impl/server_unavailable_error_config.h"

namespace network_profile_impl {

ServerUnavailableErrorConfig::ServerUnavailableErrorConfig()
    : DispatchResponse(TypeServerUnavailableErrorConfig)
{}

ServerUnavailableErrorConfig::ServerUnavailableErrorConfig(const QString& accountName,
                                                           int serialVersionId, int timeToLiveSec,
                                                           const QString& explanation,
                                                           const QString& moreInfoUrl)
    : DispatchResponse(TypeServerUnavailableErrorConfig, accountName, serialVersionId,
                       timeToLiveSec)
    , m_explanation(explanation)
    , m_moreInfoUrl(moreInfoUrl)
{}

// Both texts go in exactly as received, without quoting or escaping, so a bracket or comma inside
// them looks like part of the format.
QString ServerUnavailableErrorConfig::toString() const
{
    return QLatin1String("ServerUnavailableErrorConfig[__super=") + DispatchResponse::toString() +
           QLatin1String(", m_explanation=") + m_explanation + QLatin1String(", m_moreInfoUrl=") +
           m_moreInfoUrl + QLatin1Char(']');
}

} // namespace network_profile_impl
