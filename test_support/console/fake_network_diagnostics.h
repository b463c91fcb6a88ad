/*
 * Stands in for the diagnostics object with plain public fields that a test writes and the
 * overridden getters read back unchanged. Nothing is computed or timed, so a countdown moves only
 * when the test assigns a new number. The two setters work the other way: they take what the code
 * under test forces and store it twice, once in the visible history and once in a separate list
 * the test can check.
 */
#pragma once

#include "network_diagnostics.h"

#include <QList>
#include <QString>

// Diagnostics whose figures the test sets. A forced state is recorded and
// joins the history, as in the connection, and shows at the next changed().
class FakeNetworkDiagnostics : public NetworkDiagnostics
{
public:
    QString reportText() const override { return report; }
    const QList<NetworkState>& networkStateHistory() const override { return networkStates; }
    void setNetworkState(const NetworkState& state) override
    {
        // The two lists differ in purpose: a state the test puts straight into networkStates is
        // history only, while one that came through this setter is in both. Forcing one state on a
        // new object leaves two entries in the history and one here.
        forcedNetworkStates.append(state);
        networkStates.append(state);
    }
    const QList<HttpChannelState>& httpChannelStateHistory() const override
    {
        return channelStates;
    }
    void setHttpChannelState(const HttpChannelState& state) override
    {
        forcedChannelStates.append(state);
        channelStates.append(state);
    }
    int networkStateTimeoutRemainingSeconds() const override { return networkSeconds; }
    int httpChannelStateTimeoutRemainingSeconds() const override { return channelSeconds; }
    QString selectedChatWebConfig() const override { return selected; }
    QList<QString> chatWebIds() const override { return ids; }
    QList<QString> badChatWebIds() const override { return badIds; }
    int dispatchPollRemainingSeconds() const override { return pollSeconds; }
    QList<QString> networkReplies() const override { return replies; }
    int checkBadChatWebsRemainingSeconds() const override { return badCheckSeconds; }
    int selectChatWebRemainingSeconds() const override { return selectSeconds; }

    QString report;
    // Starts with one entry, so code that takes the last state of the history finds one before the
    // test sets anything. The getter returns a reference to this list, so later edits show through
    // it.
    QList<NetworkState> networkStates{NetworkState::SteadyOffline};
    QList<HttpChannelState> channelStates{HttpChannelState::Idle};
    int networkSeconds = -1;
    int channelSeconds = -1;
    QString selected;
    QList<QString> ids;
    QList<QString> badIds;
    int pollSeconds = -1;
    int badCheckSeconds = -1;
    int selectSeconds = -1;
    QList<QString> replies;

    QList<NetworkState> forcedNetworkStates;
    QList<HttpChannelState> forcedChannelStates;
};
