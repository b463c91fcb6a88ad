/*
 * Turns the live state of a connection driver into figures and a one-line report, and lets a
 * caller force either of its state machines into a state. One signal, changed(), stands for every
 * kind of news and carries no data, so a listener calls the getters again. State transitions and
 * replies coming or going raise it, and so does a timer.
 */
#include "impl/network_diagnostics_impl.h"

#include "chat_web_config.h"
#include "impl/http_channel.h"
#include "impl/http_channel_state_machine.h"
#include "impl/network_impl.h"
#include "impl/network_state_machine.h"
#include "logged_network_access_manager.h"
#include "network_log_util.h"
#include "network_profile.h"
#include "network_profile_diagnostics.h"

#include <QNetworkReply>
#include <QTimer>

namespace network_core_impl {

// The driver's state machine, channel and access manager must exist already, because their signals
// are connected here. The driver connects its own transition handlers after creating this object,
// so listeners of changed() hear of a new state before the driver has acted on it.
NetworkDiagnosticsImpl::NetworkDiagnosticsImpl(NetworkImpl* network)
    : NetworkDiagnostics(network)
    , m_network(network)
{
    // Remaining times run down without any signal, so the tick keeps a displayed countdown moving.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &NetworkDiagnosticsImpl::onChangedTimerTimeout);
    timer->start(changedIntervalMillis);
    connect(m_network->networkStateMachine(), &NetworkStateMachine::stateTransited, this,
            &NetworkDiagnostics::changed);
    connect(m_network->httpChannel()->stateMachine(), &HttpChannelStateMachine::stateTransited,
            this, &NetworkDiagnostics::changed);
    LoggedNetworkAccessManager* manager = m_network->networkAccessManager();
    connect(manager, &LoggedNetworkAccessManager::networkReplyCreated, this,
            &NetworkDiagnostics::changed);
    // Queued: the reply is still among the manager's children while it is destroyed.
    connect(manager, &LoggedNetworkAccessManager::networkReplyDestroyed, this,
            &NetworkDiagnostics::changed, Qt::QueuedConnection);
}

void NetworkDiagnosticsImpl::onChangedTimerTimeout()
{
    emit changed();
}

// 1999 gives 1 and 999 gives 0, so 0 can still mean a part of a second is left; every negative
// input becomes -1.
int NetworkDiagnosticsImpl::toRemainingSeconds(int remainingMillis)
{
    return remainingMillis < 0 ? -1 : remainingMillis / 1000;
}

// With 12999 ms left a state reads "name:12"; under one second, or with no time-out, the suffix is
// left out.
QString NetworkDiagnosticsImpl::reportText() const
{
    // constLast() needs a non-empty history.
    QString text = networkStateHistory().constLast().name();
    if (const int seconds = networkStateTimeoutRemainingSeconds(); seconds > 0)
        text += QLatin1Char(':') + QString::number(seconds);
    text += QLatin1String(", ") + httpChannelStateHistory().constLast().name();
    if (const int seconds = httpChannelStateTimeoutRemainingSeconds(); seconds > 0)
        text += QLatin1Char(':') + QString::number(seconds);
    const QString selected = selectedChatWebConfig();
    text += QLatin1String(", ") + (selected.isEmpty() ? QStringLiteral("Null") : selected);
    // Three ids, one of them bad, and 25 seconds to the next poll give "[3:1]:25". Unlike the
    // state times, the poll time is printed even when zero or negative.
    text += QLatin1Char('[') + QString::number(chatWebIds().size()) + QLatin1Char(':') +
            QString::number(badChatWebIds().size()) + QLatin1String("]:") +
            QString::number(dispatchPollRemainingSeconds());
    text += QLatin1String(", ") + QString::number(networkReplies().size());
    return text;
}

const QList<NetworkState>& NetworkDiagnosticsImpl::networkStateHistory() const
{
    return m_network->networkStateMachine()->history();
}

// Acts on the real connection: this is the call the driver makes for its own transitions, and an
// offline state makes it stop the channel and reset the session.
void NetworkDiagnosticsImpl::setNetworkState(const NetworkState& state)
{
    m_network->networkStateMachine()->setState(state);
}

const QList<HttpChannelState>& NetworkDiagnosticsImpl::httpChannelStateHistory() const
{
    return m_network->httpChannel()->stateMachine()->history();
}

// Also drives the connection: Fail while logged in sends the driver to Reconnecting.
void NetworkDiagnosticsImpl::setHttpChannelState(const HttpChannelState& state)
{
    m_network->httpChannel()->stateMachine()->setState(state);
}

int NetworkDiagnosticsImpl::networkStateTimeoutRemainingSeconds() const
{
    return toRemainingSeconds(m_network->networkStateMachine()->stateTimeoutRemainingMillis());
}

int NetworkDiagnosticsImpl::httpChannelStateTimeoutRemainingSeconds() const
{
    return toRemainingSeconds(m_network->httpChannelStateTimeoutRemainingMillis());
}

QString NetworkDiagnosticsImpl::selectedChatWebConfig() const
{
    return m_network->selectedChatWebConfig().m_chatWebId;
}

NetworkProfileDiagnostics* NetworkDiagnosticsImpl::profileDiagnostics() const
{
    return m_network->networkProfile()->diagnostics();
}

QList<QString> NetworkDiagnosticsImpl::chatWebIds() const
{
    return profileDiagnostics()->chatWebConfigs();
}

QList<QString> NetworkDiagnosticsImpl::badChatWebIds() const
{
    return profileDiagnostics()->badChatWebIds();
}

// Passed on unconverted, while the state time-outs go through toRemainingSeconds().
int NetworkDiagnosticsImpl::dispatchPollRemainingSeconds() const
{
    return profileDiagnostics()->dispatchPollRemainingSeconds();
}

QList<QString> NetworkDiagnosticsImpl::networkReplies() const
{
    QList<QString> texts;
    // request().url() is the address first asked for, even after a redirect.
    for (const QNetworkReply* reply : m_network->networkAccessManager()->networkReplies())
        texts.append(NetworkLogUtil::maskedUrlText(reply->request().url()));
    return texts;
}

int NetworkDiagnosticsImpl::checkBadChatWebsRemainingSeconds() const
{
    return profileDiagnostics()->checkBadChatWebsRemainingSeconds();
}

int NetworkDiagnosticsImpl::selectChatWebRemainingSeconds() const
{
    return profileDiagnostics()->selectChatWebRemainingSeconds();
}

} // namespace network_core_impl

#include "moc_network_diagnostics_impl.cpp"
