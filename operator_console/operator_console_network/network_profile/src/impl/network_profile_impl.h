#pragma once

#include "chat_web_config.h"

#include <QObject>
#include <QPointer>

class NetworkProfile;
class NetworkProfileDiagnostics;
class NetworkProfileNeeds;

namespace network_profile_impl {

class ChatWebSelector;
class DispatchPoller;
class NetworkProfileConfig;
class NetworkProfileDiagnosticsImpl;
class ServerUnavailableErrorConfig;

// The running side of a NetworkProfile: a dispatcher poller and a chat-server
// selector while started, none while stopped.
class NetworkProfileImpl : public QObject
{
    Q_OBJECT

public:
    NetworkProfileImpl(NetworkProfileNeeds* needs, NetworkProfile* parent);

    void start();
    void stop();
    void discardChatWeb(const QString& chatWebId);
    ChatWebConfig selectedChatWebConfig() const;

    NetworkProfileNeeds* needs() const { return m_needs; }
    NetworkProfileDiagnostics* diagnostics() const;
    // Null while stopped.
    DispatchPoller* dispatchPoller() const;
    ChatWebSelector* chatWebSelector() const;

private slots:
    void onNetworkProfileConfigUpdated(
        const network_profile_impl::NetworkProfileConfig* networkProfileConfig);
    void onServerUnavailableError(const network_profile_impl::ServerUnavailableErrorConfig* config);

private:
    // Releases selector and poller (deleteLater); their late signals reach nobody.
    void release();

    NetworkProfileNeeds* m_needs;
    QPointer<DispatchPoller> m_dispatchPoller;
    QPointer<ChatWebSelector> m_chatWebSelector;
    NetworkProfileDiagnosticsImpl* m_diagnostics;
};

} // namespace network_profile_impl
