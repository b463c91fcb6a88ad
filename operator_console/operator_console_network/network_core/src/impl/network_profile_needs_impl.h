#pragma once

#include "network_profile_needs.h"

namespace network_core_impl {

class NetworkImpl;

// The connection's answers to its network profile: its access manager, account
// name and connection id. A new selection moves the connection on; a refused
// account ends it with the dispatcher's texts.
class NetworkProfileNeedsImpl : public NetworkProfileNeeds
{
public:
    explicit NetworkProfileNeedsImpl(NetworkImpl* network);

    QNetworkAccessManager* networkAccessManager() override;
    QString accountName() const override;
    QString connectionId() const override;
    void onSelectedChatWebChanged() override;
    void onServerUnavailableError(const ServerUnavailableErrorInfo& info) override;

private:
    NetworkImpl* m_network;
};

} // namespace network_core_impl
