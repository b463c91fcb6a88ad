/*
 * Polls by comparing text: each timer tick builds a fresh description and compares it with the
 * last one kept, so a change that is undone between two ticks goes unnoticed.
 */
#include "impl/network_interfaces_watcher.h"

#include <QNetworkInterface>
#include <QTimer>

namespace network_core_impl {

// The member order matters: m_describe is declared first because initialising m_lastDescription
// already calls it.
NetworkInterfacesWatcher::NetworkInterfacesWatcher(QObject* parent, Describe describe)
    : QObject(parent)
    , m_describe(std::move(describe))
    , m_lastDescription(m_describe())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(checkIntervalMillis);
    connect(m_timer, &QTimer::timeout, this, &NetworkInterfacesWatcher::service);
    m_timer->start();
}

QString NetworkInterfacesWatcher::describeNetworkInterfaces()
{
    QString description;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        // With the flags included, an interface going up or down alters the text even if its
        // addresses stay.
        description += QLatin1Char('[') + networkInterface.hardwareAddress() + QLatin1Char(',') +
                       QString::number(int(networkInterface.flags()), 2);
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
            description += QStringLiteral(",{") + entry.ip().toString() + QLatin1Char('}');
        description += QLatin1Char(']');
    }
    return description;
}

void NetworkInterfacesWatcher::service()
{
    const QString description = m_describe();
    if (description == m_lastDescription)
        return;
    // Stored before the signal, so a slot that runs a nested event loop does not get the same
    // change reported again.
    m_lastDescription = description;
    emit networkInterfacesChanged();
}

} // namespace network_core_impl

#include "moc_network_interfaces_watcher.cpp"
