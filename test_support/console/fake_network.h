#pragma once

#include "args.h"
#include "fake_network_diagnostics.h"
#include "network.h"

#include <QList>
#include <QStringList>

// A connection that records the commands handed to it and whose state and
// events the test sets. Like the real one it drops commands while offline,
// with the same log line.
class FakeNetwork : public Network
{
    Q_OBJECT

public:
    struct Command
    {
        QString name;
        Args args;
    };

    explicit FakeNetwork(QObject* parent = nullptr);

    // Sets the state and announces the change, as the connection does.
    void setState(NetworkState state);
    // Sets the HTTP channel's state and announces the change.
    void setHttpChannelState(HttpChannelState state);
    // The channel is up and the connection waits for "OPLOGIN".
    void requestAuthentication();

    const QList<Command>& commands() const { return m_commands; }
    // Each command as "NAME arguments", the arguments in their wire form.
    QStringList sent() const;
    // Only the commands of one name, in that form.
    QStringList sent(const QString& name) const;
    void clearCommands() { m_commands.clear(); }
    int reconnectCount() const { return m_reconnectCount; }
    int logoutCount() const { return m_logoutCount; }
    int connectCount() const { return m_connectCount; }
    int forceLogoutCount() const { return m_forceLogoutCount; }
    int disconnectCount() const { return m_disconnectCount; }
    // Takes effect with the next state change, as in the connection.
    void setSslSecured(bool secured) { m_isSslSecured = secured; }

    LoggedNetworkAccessManager* networkAccessManager() override { return accessManager; }
    NetworkState networkState() const override { return m_state; }
    HttpChannelState httpChannelState() const override { return m_httpChannelState; }
    NetworkDiagnostics* networkDiagnostics() override { return &diagnostics; }
    const QString& connectionId() const override { return m_connectionId; }
    void sendCommandToServer(const QString& command, const Args& args) override;
    QNetworkRequest createFileTransferRequest() override;
    int httpChannelStateTimeoutRemainingMillis() const override { return -1; }
    void setUndeliveredCommandHandler(UndeliveredCommandHandler* handler) override
    {
        m_undeliveredCommandHandler = handler;
    }
    UndeliveredCommandHandler* undeliveredCommandHandler() const
    {
        return m_undeliveredCommandHandler;
    }

public slots:
    void connectToChatServer() override { ++m_connectCount; }
    void reconnectToChatServer() override { ++m_reconnectCount; }
    void disconnectFromChatServer() override { ++m_disconnectCount; }
    void logout() override { ++m_logoutCount; }
    void forceLogout() override { ++m_forceLogoutCount; }

public:
    // Its figures are the test's to set.
    FakeNetworkDiagnostics diagnostics;
    // None unless the test sets one (it stays the test's).
    LoggedNetworkAccessManager* accessManager = nullptr;

private:
    NetworkState m_state = NetworkState::SteadyOffline;
    HttpChannelState m_httpChannelState;
    QString m_connectionId;
    QList<Command> m_commands;
    int m_reconnectCount = 0;
    int m_logoutCount = 0;
    int m_connectCount = 0;
    int m_forceLogoutCount = 0;
    int m_disconnectCount = 0;
    UndeliveredCommandHandler* m_undeliveredCommandHandler = nullptr;
};
