/*
 * Repeats an alarm sound while some main window has a confirmed connection problem. Each new
 * window's watcher is wired to one shared timer, which a confirmed problem starts. On each tick
 * the worst problem over the open windows is worked out afresh, and it either picks the sound or
 * stops the timer.
 */
#include "impl/network_problem_alarmer.h"

#include "impl/main_window_registry.h"
#include "impl/network_problem_watcher.h"

#include "main_window.h"
#include "notification_sound_player.h"
#include "view_context.h"

#include <QDebug>
#include <QTimer>

namespace operator_console_app_impl {

NetworkProblemAlarmer::NetworkProblemAlarmer(MainWindowRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
    , m_alarmPlayerTimer(new QTimer(this))
{
    connect(registry, &MainWindowRegistry::mainWindowCreated, this,
            &NetworkProblemAlarmer::onMainWindowCreated);
    connect(m_alarmPlayerTimer, &QTimer::timeout, this,
            &NetworkProblemAlarmer::onAlarmPlayerTimeout);
    // The timer is only set up here and stays idle until a watcher reports, so the first sound
    // comes one second after the confirmation.
    m_alarmPlayerTimer->setInterval(1000);
}

// The watcher's signal starts the timer directly; qOverload picks the start() without arguments,
// which keeps the interval. A report while the timer runs restarts the current second.
void NetworkProblemAlarmer::onMainWindowCreated(MainWindow* mainWindow)
{
    connect(NetworkProblemWatcher::getOrCreateInstance(mainWindow),
            &NetworkProblemWatcher::networkProblemOccurred, m_alarmPlayerTimer,
            qOverload<>(&QTimer::start));
}

// Being offline is the worst case and ends the search at once. An unstable channel is only
// remembered, since a later window may be worse: none, unstable, offline gives NotOnline. Without
// windows the answer is NoProblem.
NetworkProblemType NetworkProblemAlarmer::worstNetworkProblem() const
{
    bool unstable = false;
    for (MainWindow* window : m_registry->mainWindows()) {
        const NetworkProblemType problem =
            NetworkProblemWatcher::getOrCreateInstance(window)->networkProblem();
        switch (problem.toInt()) {
        case NetworkProblemType::NotOnline:
            return NetworkProblemType::NotOnline;
        case NetworkProblemType::UnstableChannel:
            unstable = true;
            break;
        case NetworkProblemType::NoProblem:
            break;
        default:
            qCritical() << "Unhandled case:" << problem.toInt();
            break;
        }
    }
    return unstable ? NetworkProblemType::UnstableChannel : NetworkProblemType::NoProblem;
}

// Nothing signals that a problem is over, so the timer finds out by asking and stops itself. It
// then takes a new report to start it again.
void NetworkProblemAlarmer::onAlarmPlayerTimeout()
{
    const NetworkProblemType problem = worstNetworkProblem();
    if (problem == NetworkProblemType::NoProblem)
        m_alarmPlayerTimer->stop();
    else
        playAlarm(problem);
}

void NetworkProblemAlarmer::playAlarm(const NetworkProblemType& type) const
{
    const QList<MainWindow*> windows = m_registry->mainWindows();
    // first() needs a list that is not empty.
    if (windows.isEmpty()) {
        qCritical() << "No any MainWindow";
        return;
    }
    // Whichever window has the problem, the first one's profile plays it.
    NotificationSoundPlayer* player =
        NotificationSoundPlayer::instance(windows.first()->viewContext()->profile());
    switch (type.toInt()) {
    case NetworkProblemType::NoProblem:
        break;
    case NetworkProblemType::UnstableChannel:
        player->playUnstableChannelAlarm();
        break;
    case NetworkProblemType::NotOnline:
        player->playNotOnlineAlarm();
        break;
    default:
        qCritical() << "Unhandled case:" << type.toInt();
        break;
    }
}

} // namespace operator_console_app_impl
