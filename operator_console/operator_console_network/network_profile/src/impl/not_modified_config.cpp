/*
 * Builds and prints the answer that has no data beyond the common response fields. The type tag
 * passed to the base class is what marks it, in both constructors.
 */
#include "impl/not_modified_config.h"

namespace network_profile_impl {

NotModifiedConfig::NotModifiedConfig()
    : DispatchResponse(TypeNotModifiedConfig)
{}

NotModifiedConfig::NotModifiedConfig(const QString& accountName, int serialVersionId,
                                     int timeToLiveSec)
    : DispatchResponse(TypeNotModifiedConfig, accountName, serialVersionId, timeToLiveSec)
{}

QString NotModifiedConfig::toString() const
{
    return QLatin1String("NotModifiedConfig[__super=") + DispatchResponse::toString() +
           QLatin1Char(']');
}

} // namespace network_profile_impl
