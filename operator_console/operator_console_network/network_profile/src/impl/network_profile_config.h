#pragma once

#include "chat_web_config_list.h"
#include "impl/dispatch_response.h"

namespace network_profile_impl {

// The chat servers that serve the account, as one dispatcher answered.
class NetworkProfileConfig : public DispatchResponse
{
public:
    NetworkProfileConfig();
    NetworkProfileConfig(const QString& accountName, int serialVersionId, int timeToLiveSec,
                         const ChatWebConfigList& chatWebConfigs);

    QString toString() const override;

    // The valid "chat-web" entries in document order.
    ChatWebConfigList m_chatWebConfigs;
};

} // namespace network_profile_impl
