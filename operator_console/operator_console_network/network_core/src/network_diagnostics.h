#pragma once

#include "http_channel_state.h"
#include "network_state.h"

#include <QList>
#include <QObject>
#include <QString>

// The read-and-force window into one profile's connection: states and their
// histories, time left on the timers, the chat servers known, the requests in
// flight and a one-line report. `changed()` says when to read again; it comes
// at least once a second. Remaining times are whole seconds, -1 for none.
class NetworkDiagnostics : public QObject
{
    Q_OBJECT

public:
    explicit NetworkDiagnostics(QObject* parent = nullptr);

    // "LoggedIn, Stream:280, S1[3:1]:170, 1": network state and its time left,
    // channel state and its time left, the selected chat server, good and bad
    // server counts, the next dispatcher poll and the requests in flight.
    virtual QString reportText() const = 0;
    // Oldest first; the last entry is the current state.
    virtual const QList<NetworkState>& networkStateHistory() const = 0;
    // A real transition, with every effect one has.
    virtual void setNetworkState(const NetworkState& state) = 0;
    virtual const QList<HttpChannelState>& httpChannelStateHistory() const = 0;
    virtual void setHttpChannelState(const HttpChannelState& state) = 0;
    virtual int networkStateTimeoutRemainingSeconds() const = 0;
    virtual int httpChannelStateTimeoutRemainingSeconds() const = 0;
    // The selected chat server's id; empty when none is selected.
    virtual QString selectedChatWebConfig() const = 0;
    virtual QList<QString> chatWebIds() const = 0;
    virtual QList<QString> badChatWebIds() const = 0;
    virtual int dispatchPollRemainingSeconds() const = 0;
    // The URL of each request in flight, secrets in its query masked.
    virtual QList<QString> networkReplies() const = 0;
    virtual int checkBadChatWebsRemainingSeconds() const = 0;
    virtual int selectChatWebRemainingSeconds() const = 0;

signals:
    void changed();
};
