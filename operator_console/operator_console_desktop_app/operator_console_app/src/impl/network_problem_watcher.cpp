/*
 * Watches the connection of one main window and reports a problem that persists. Network events
 * and a changed company login lead to a check, which clears the stored problem at once or starts a
 * single-shot timer. Only when that timer fires is the state read again, stored and, if still bad,
 * signalled.
 */
#include "impl/network_problem_watcher.h"

#include "login_config.h"
#include "main_window.h"
#include "network.h"
#include "network_event.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_context.h"

#include <QTimer>

namespace operator_console_app_impl {

namespace {

// The lookup and the constructor must use the same name, or each call would make another watcher.
const QString watcherObjectName = QStringLiteral("NetworkProblemWatcher");

} // namespace

NetworkProblemWatcher* NetworkProblemWatcher::getOrCreateInstance(MainWindow* window)
{
    if (auto* watcher = window->findChild<NetworkProblemWatcher*>(watcherObjectName))
        return watcher;
    return new NetworkProblemWatcher(window);
}

// A case-sensitive prefix test: "qmtest7" is watched, "QMTEST7" and "my-qmtest" are not.
bool NetworkProblemWatcher::isWatchedAccount(const QString& companyLogin)
{
    return companyLogin.startsWith(QLatin1String("quillmere")) ||
           companyLogin.startsWith(QLatin1String("qmtest"));
}

// The window is the parent, so the watcher ends with it and findChild can find it there. No check
// is made here; the first one waits for an event.
NetworkProblemWatcher::NetworkProblemWatcher(MainWindow* window)
    : QObject(window)
    , m_mainWindow(window)
    , m_delayTimer(new QTimer(this))
{
    setObjectName(watcherObjectName);
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setInterval(15000);
    connect(window->viewContext()->network(), &Network::networkEvent, this,
            &NetworkProblemWatcher::onNetworkEvent);
    connect(window->viewContext()->profile(), &Profile::profileUpdated, this,
            &NetworkProblemWatcher::onProfileUpdated);
    connect(m_delayTimer, &QTimer::timeout, this, &NetworkProblemWatcher::onDelayTimerTimeout);
}

NetworkProblemType NetworkProblemWatcher::currentNetworkProblem() const
{
    return NetworkProblemType::of(m_mainWindow->viewContext()->network());
}

void NetworkProblemWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent ||
        event.type() == NetworkEvent::TypeHttpChannelStateChangedNetworkEvent)
        checkNetworkProblem();
}

void NetworkProblemWatcher::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Other profile changes cannot alter whether the account is watched.
    if (LoginConfig::getFrom(event.oldConfigSections()).m_szCompanyLogin !=
        LoginConfig::getFrom(event.newConfigSections()).m_szCompanyLogin)
        checkNetworkProblem();
}

void NetworkProblemWatcher::checkNetworkProblem()
{
    // An account that is not watched has no problem, whatever it had before.
    const bool watched = isWatchedAccount(
        LoginConfig::getFrom(m_mainWindow->viewContext()->profile()).m_szCompanyLogin);
    const NetworkProblemType problem =
        watched ? currentNetworkProblem() : NetworkProblemType(NetworkProblemType::NoProblem);
    if (problem == NetworkProblemType::NoProblem) {
        m_networkProblem = NetworkProblemType::NoProblem;
        m_delayTimer->stop();
        return;
    }
    // Later events may only bring the confirmation forward.
    const int delay = problem.confirmationDelayMillis();
    // With 12000 ms left for NotOnline, an unstable channel restarts the timer at 5000. With 3000
    // ms left, a NotOnline delay of 15000 changes nothing. Repeated events therefore cannot keep
    // putting the confirmation off.
    if (m_delayTimer->isActive() && delay >= m_delayTimer->remainingTime())
        return;
    m_delayTimer->start(delay);
}

void NetworkProblemWatcher::onDelayTimerTimeout()
{
    // A problem that cleared without an event confirms as none.
    m_networkProblem = currentNetworkProblem();
    // Emitted on each confirmation, even if the same problem was confirmed before.
    if (m_networkProblem != NetworkProblemType::NoProblem)
        emit networkProblemOccurred();
}

} // namespace operator_console_app_impl
