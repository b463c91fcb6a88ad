/*
 * Sends VISMON with 1 or 0 from the visitor pool's current switch. A model event, a login and a
 * five-second timer all lead to send(), which reads the switch afresh and drops the command unless
 * logged in. A change made while offline is therefore not queued; the login handler sends again if
 * monitoring is on by then.
 */
#include "visitor_monitoring_on_off_manager.h"

#include "args.h"
#include "controller_needs.h"
#include "model.h"
#include "network.h"
#include "visitor_pool.h"

#include "time/clock.h"
#include "time/timeout.h"

#include <QTimer>

namespace controller_impl {

VisitorMonitoringOnOffManager::VisitorMonitoringOnOffManager(ControllerNeeds* needs,
                                                             QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_resendTimeout(new Timeout(silenceMillis, 0, this))
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &VisitorMonitoringOnOffManager::onService);
    timer->start(servicePeriodMillis);
    // Direct, so the handler runs inside the emit and send() reads the pool as it is at that
    // moment.
    connect(m_needs->model(), &Model::modelEvent, this,
            &VisitorMonitoringOnOffManager::onModelEvent, Qt::DirectConnection);
    connect(m_needs->network(), &Network::networkEvent, this,
            &VisitorMonitoringOnOffManager::onNetworkEvent, Qt::DirectConnection);
}

void VisitorMonitoringOnOffManager::onService()
{
    if (!isMonitoringOn())
        return;
    // The update time is wall-clock: one after "now" means the system clock was set
    // back, and tells nothing of how long the stream has been silent.
    const qint64 lastUpdate = m_needs->model()->visitorPool()->lastUpdateUtcMillis();
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // With now at 1000000, an update at 950000 is recent enough and ends the check; one at 930000
    // counts as silence, and so does one at 1000500.
    if (lastUpdate >= now - silenceMillis && lastUpdate <= now)
        return;
    // The service timer fires every five seconds, so without this limit a silent stream would be
    // asked for twelve times a minute.
    if (!m_resendTimeout->isExpired())
        return;
    m_resendTimeout->restart();
    send();
}

void VisitorMonitoringOnOffManager::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::VisitorMonitoringChanged)
        send();
}

void VisitorMonitoringOnOffManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent && isMonitoringOn() &&
        isLoggedIn())
        send();
}

bool VisitorMonitoringOnOffManager::isLoggedIn() const
{
    return m_needs->network()->networkState() == NetworkState::LoggedIn;
}

bool VisitorMonitoringOnOffManager::isMonitoringOn() const
{
    return m_needs->model()->visitorPool()->isVisitorMonitoringOn();
}

void VisitorMonitoringOnOffManager::send()
{
    if (!isLoggedIn())
        return;
    Args args;
    args.addInt64(isMonitoringOn() ? 1 : 0);
    m_needs->network()->sendCommandToServer(QStringLiteral("VISMON"), args);
}

} // namespace controller_impl
