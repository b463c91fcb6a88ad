/*
 * Keeps the state a test sets, announces changes as events and records commands instead of sending
 * them.
 */
#include "fake_network.h"

#include <QDebug>
#include <QNetworkRequest>

FakeNetwork::FakeNetwork(QObject* parent)
    : Network(parent)
{}

void FakeNetwork::setState(NetworkState state)
{
    // Stored before the event, so that listeners asking for the state get the new one.
    m_state = state;
    // As the connection does: a session's end clears the flag before it is announced.
    if (state.isOffline() || state == NetworkState::GettingChatWebConfig)
        m_isSslSecured = false;
    emit networkEvent(NetworkStateChangedNetworkEvent());
}

void FakeNetwork::setHttpChannelState(HttpChannelState state)
{
    m_httpChannelState = state;
    emit networkEvent(HttpChannelStateChangedNetworkEvent());
}

void FakeNetwork::requestAuthentication()
{
    // Only announces the event, so the test has to set a fitting state itself.
    emit networkEvent(AuthenticationRequiredNetworkEvent());
}

QStringList FakeNetwork::sent() const
{
    QStringList result;
    for (const Command& command : m_commands)
        result.append(command.args.isEmpty() ? command.name
                                             : command.name + ' ' + command.args.toArgsString());
    return result;
}

QStringList FakeNetwork::sent(const QString& name) const
{
    QStringList result;
    for (const QString& line : sent()) {
        // The space keeps longer names out: "OPLOGIN" does not match a line starting with
        // "OPLOGINX".
        if (line == name || line.startsWith(name + ' '))
            result.append(line);
    }
    return result;
}

void FakeNetwork::sendCommandToServer(const QString& command, const Args& args)
{
    // The state is offline at first, so commands are dropped, not queued, until a test calls
    // setState().
    if (m_state.isOffline()) {
        qCritical() << "m_networkStateMachine.state() == NetworkState::SteadyOffline";
        return;
    }
    m_commands.append({command, args});
}

QNetworkRequest FakeNetwork::createFileTransferRequest()
{
    return QNetworkRequest();
}
