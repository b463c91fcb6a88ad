#pragma once

#include "network_diagnostics.h"

class NetworkProfileDiagnostics;

namespace network_core_impl {

class NetworkImpl;

// The diagnostics of one connection driver, its parent. Reads everything at
// the moment of the call; the profile's figures come from its own diagnostics.
class NetworkDiagnosticsImpl : public NetworkDiagnostics
{
    Q_OBJECT

public:
    explicit NetworkDiagnosticsImpl(NetworkImpl* network);

    QString reportText() const override;
    const QList<NetworkState>& networkStateHistory() const override;
    void setNetworkState(const NetworkState& state) override;
    const QList<HttpChannelState>& httpChannelStateHistory() const override;
    void setHttpChannelState(const HttpChannelState& state) override;
    int networkStateTimeoutRemainingSeconds() const override;
    int httpChannelStateTimeoutRemainingSeconds() const override;
    QString selectedChatWebConfig() const override;
    QList<QString> chatWebIds() const override;
    QList<QString> badChatWebIds() const override;
    int dispatchPollRemainingSeconds() const override;
    QList<QString> networkReplies() const override;
    int checkBadChatWebsRemainingSeconds() const override;
    int selectChatWebRemainingSeconds() const override;

    // Whole seconds of a remaining time, truncated; -1 stays -1.
    static int toRemainingSeconds(int remainingMillis);

    static constexpr int changedIntervalMillis = 1000;

private slots:
    void onChangedTimerTimeout();

private:
    NetworkProfileDiagnostics* profileDiagnostics() const;

    NetworkImpl* m_network;
};

} // namespace network_core_impl
