/*
 * Converts connection states from numbers and to names, and groups them into offline and online.
 * The states from GettingChatWebConfig to Authenticating belong to neither group, so the two tests
 * are not opposites.
 */
#include "network_state.h"

#include <QDebug>

NetworkState NetworkState::fromInt(int value)
{
    // The range check relies on the enum having no gaps from 0 to 6; a state added after
    // Reconnecting must move the upper bound.
    if (value >= SteadyOffline && value <= Reconnecting)
        return NetworkState(Value(value));
    qCritical() << "Unhandled case:" << value;
    return SteadyOffline;
}

QString NetworkState::name() const
{
    switch (m_value) {
    case SteadyOffline:
        return QStringLiteral("SteadyOffline");
    case TemporaryFailureOffline:
        return QStringLiteral("TemporaryFailureOffline");
    case GettingChatWebConfig:
        return QStringLiteral("GettingChatWebConfig");
    case Connecting:
        return QStringLiteral("Connecting");
    case Authenticating:
        return QStringLiteral("Authenticating");
    case LoggedIn:
        return QStringLiteral("LoggedIn");
    case Reconnecting:
        return QStringLiteral("Reconnecting");
    }
    qCritical() << "Unhandled case:" << m_value;
    return QString::number(m_value);
}

bool NetworkState::isOffline() const
{
    return m_value == SteadyOffline || m_value == TemporaryFailureOffline;
}

bool NetworkState::isOnline() const
{
    return m_value == LoggedIn || m_value == Reconnecting;
}
