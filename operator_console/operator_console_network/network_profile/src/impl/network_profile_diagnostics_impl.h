#pragma once

#include "network_profile_diagnostics.h"

namespace network_profile_impl {

class NetworkProfileImpl;

// Answers from the poller and selector present at the moment of the call.
class NetworkProfileDiagnosticsImpl : public NetworkProfileDiagnostics
{
    Q_OBJECT

public:
    explicit NetworkProfileDiagnosticsImpl(NetworkProfileImpl* parent);

    QStringList chatWebConfigs() const override;
    QStringList badChatWebIds() const override;
    int dispatchPollRemainingSeconds() const override;
    int checkBadChatWebsRemainingSeconds() const override;
    int selectChatWebRemainingSeconds() const override;

private:
    NetworkProfileImpl* m_networkProfileImpl;
};

} // namespace network_profile_impl
