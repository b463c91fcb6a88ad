/*
 * Computes one Online or Away value and sends it as PRESENCE. Idle changes, option changes,
 * setAway(), a login and the resend timer all end in update(), which sends nothing unless logged
 * in. m_loginPending switches the rule in status(): it is set at the start and on steady offline,
 * and cleared once a login has been reported.
 */
#include "operator_presence_manager.h"

#include "args.h"
#include "controller_needs.h"
#include "network.h"

#include <QTimer>

#include <limits>

namespace controller_impl {

OperatorPresenceManager::OperatorPresenceManager(
    ControllerNeeds* needs, QObject* parent,
    const std::optional<IdleDetector::Sources>& idleSources)
    : QObject(parent)
    , m_needs(needs)
    , m_idleDetector(idleSources ? new IdleDetector(*idleSources, this) : new IdleDetector(this))
{
    connect(m_idleDetector, &IdleDetector::idleStateChanged, this,
            &OperatorPresenceManager::update);
    // Must exist before applyAwayOptions() runs: should a setter there make the detector emit
    // idleStateChanged, update() would restart this timer.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &OperatorPresenceManager::update);
    m_timer->start(resendPeriodMillis);
    applyAwayOptions();
    // The options first, so the update computes with them.
    connect(m_needs, &ControllerNeeds::awayOptionsChanged, this,
            &OperatorPresenceManager::applyAwayOptions);
    connect(m_needs, &ControllerNeeds::awayOptionsChanged, this, &OperatorPresenceManager::update);
    connect(m_needs->network(), &Network::networkEvent, this,
            &OperatorPresenceManager::onNetworkEvent);
}

OperatorPresenceStatus OperatorPresenceManager::status() const
{
    // While a login is pending the setting alone decides; the own choice and the idle state count
    // only afterwards.
    const bool away =
        m_loginPending ? m_needs->isShowAwayWhenLogin() : m_away || m_idleDetector->isIdle();
    return away ? OperatorPresenceStatus::Away : OperatorPresenceStatus::Online;
}

void OperatorPresenceManager::setAway(bool away)
{
    m_away = away;
    update();
}

void OperatorPresenceManager::update()
{
    // Starts the full period anew, so after a send at minute 4 the next resend is due at minute 9.
    m_timer->start();
    if (!isLoggedIn())
        return;
    Args args;
    args.addInt64(status().value());
    m_needs->network()->sendCommandToServer(QStringLiteral("PRESENCE"), args);
}

void OperatorPresenceManager::applyAwayOptions()
{
    m_idleDetector->setInactivityDetectionEnabled(m_needs->isShowAwayWhenInactive());
    // The setting is read from a file a user may edit: keep its seconds within an int.
    const int minutes =
        qBound(0, m_needs->showAwayWhenInactiveMinutes(), std::numeric_limits<int>::max() / 60);
    // The bound makes the product fit: 2147483647 / 60 is 35791394, and times 60 that is
    // 2147483640. A negative setting becomes 0.
    m_idleDetector->setInactivityThresholdSeconds(minutes * 60);
    m_idleDetector->setScreenSaverDetectionEnabled(m_needs->isShowAwayWhenScreenSaverIsActive());
    m_idleDetector->setSystemLockDetectionEnabled(m_needs->isShowAwayWhenSystemIsLocked());
}

void OperatorPresenceManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() != NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        return;
    const NetworkState state = m_needs->network()->networkState();
    if (state == NetworkState::SteadyOffline) {
        m_loginPending = true;
    } else if (state == NetworkState::LoggedIn) {
        if (m_loginPending) {
            m_away = m_needs->isShowAwayWhenLogin();
            // Sent before the flag is cleared, so that it agrees with OPLOGIN: with the setting
            // off and the operator idle, this sends Online, while clearing first would send Away.
            update();
            m_loginPending = false;
        } else {
            // Logged in again without passing through steady offline: the own choice made earlier
            // still holds.
            update();
        }
    }
}

bool OperatorPresenceManager::isLoggedIn() const
{
    return m_needs->network()->networkState() == NetworkState::LoggedIn;
}

} // namespace controller_impl
