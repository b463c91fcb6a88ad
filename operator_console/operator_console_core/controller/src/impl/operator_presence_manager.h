#pragma once

#include "operator_presence_status.h"

#include "misc/idle_detector.h"

#include <QObject>

#include <optional>

class ControllerNeeds;
class NetworkEvent;
class QTimer;

namespace controller_impl {

// Keeps the server told of the operator's presence: the own Away choice, the
// idle detector and, for a fresh login, the "away when logging in" setting.
// Re-sends at least every five minutes while logged in.
class OperatorPresenceManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int resendPeriodMillis = 300000;

    // Without sources the idle detector asks the system.
    OperatorPresenceManager(ControllerNeeds* needs, QObject* parent,
                            const std::optional<IdleDetector::Sources>& idleSources = {});

    // Online or Away, as "OPLOGIN" and "PRESENCE" carry it.
    OperatorPresenceStatus status() const;
    void setAway(bool away);

private slots:
    void update();
    void applyAwayOptions();
    void onNetworkEvent(const NetworkEvent& event);

private:
    bool isLoggedIn() const;

    ControllerNeeds* m_needs;
    IdleDetector* m_idleDetector;
    bool m_away = false;
    bool m_loginPending = true;
    QTimer* m_timer;
};

} // namespace controller_impl
