#pragma once

#include "http_channel_state.h"
#include "network_event.h"
#include "network_state.h"

#include <QObject>
#include <QString>

class Args;
class LoggedNetworkAccessManager;
class NetworkDiagnostics;
class NetworkNeeds;
class QNetworkRequest;
class UndeliveredCommandHandler;

// The connection of one profile to the chat service.
class Network : public QObject
{
    Q_OBJECT

public:
    explicit Network(QObject* parent = nullptr);

    // The connection takes `needs` over as its child.
    static Network* create(NetworkNeeds* needs, QObject* parent);

    virtual LoggedNetworkAccessManager* networkAccessManager() = 0;
    virtual NetworkState networkState() const = 0;
    virtual HttpChannelState httpChannelState() const = 0;
    virtual NetworkDiagnostics* networkDiagnostics() = 0;
    // Empty while no connection id is set.
    virtual const QString& connectionId() const = 0;
    // Queued for delivery until the server acknowledges it; dropped while offline.
    virtual void sendCommandToServer(const QString& command, const Args& args) = 0;
    virtual QNetworkRequest createFileTransferRequest() = 0;
    // -1 when the channel state has no time-out.
    virtual int httpChannelStateTimeoutRemainingMillis() const = 0;

    bool isSslSecured() const { return m_isSslSecured; }

    // Who judges the commands kept across a reset and reports those never
    // delivered (not owned; null: every kept command goes again and losses are
    // only logged). The handler unsets itself before it goes.
    virtual void setUndeliveredCommandHandler(UndeliveredCommandHandler* handler);

public slots:
    virtual void connectToChatServer() = 0;
    virtual void reconnectToChatServer() = 0;
    virtual void disconnectFromChatServer() = 0;
    virtual void logout() = 0;
    virtual void forceLogout() = 0;

signals:
    // Carries the derived event object: connect directly and copy what you keep,
    // a queued connection would slice the payload away.
    void networkEvent(const NetworkEvent& event);

protected:
    QString m_networkInstanceId;
    bool m_isSslSecured = false;
};
