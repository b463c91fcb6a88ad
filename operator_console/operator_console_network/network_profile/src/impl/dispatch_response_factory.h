#pragma once

#include "impl/dispatch_response.h"
#include "impl/network_profile_config.h"
#include "impl/not_modified_config.h"
#include "impl/server_unavailable_error_config.h"

#include <QString>

#include <memory>

class ChatWebConfig;
class NetworkProfileUrlConfig;
class XmlConfig;

namespace network_profile_impl {

// Turns a dispatcher's XML answer into a response object. Every element and
// attribute is checked; what is wrong is logged and gives a null value.
class DispatchResponseFactory
{
public:
    // Null when the text is no dispatcher answer or is invalid.
    static std::unique_ptr<DispatchResponse>
    createDispatchResponse(const QString& dispatchResponseXml, const QString& accountName);

    static NetworkProfileConfig createNetworkProfileConfig(const XmlConfig& xmlConfig,
                                                           const QString& accountName);
    static NotModifiedConfig createNotModifiedConfig(const XmlConfig& xmlConfig,
                                                     const QString& accountName);
    static ServerUnavailableErrorConfig
    createServerUnavailableErrorConfig(const XmlConfig& xmlConfig, const QString& accountName);
    static ChatWebConfig createChatWebConfig(const XmlConfig& xmlConfig);
    static NetworkProfileUrlConfig createNetworkProfileUrlConfig(const XmlConfig& xmlConfig,
                                                                 bool isSslSecured);
    // Outputs are set only on success; the time to live is brought into range.
    static bool getDispatchResponseAttributes(const XmlConfig& xmlConfig, int* serialVersionId,
                                              int* timeToLiveSec);

    static constexpr int maxTimeToLiveSec = 900;
    static constexpr int minTimeToLiveSec = 5;
};

} // namespace network_profile_impl
