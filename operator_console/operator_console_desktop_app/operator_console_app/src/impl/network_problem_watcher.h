#pragma once

#include "impl/network_problem_type.h"

#include <QObject>

class MainWindow;
class NetworkEvent;
class ProfileUpdatedEvent;
class QTimer;

namespace operator_console_app_impl {

// Follows one main window's connection and confirms a problem only once it
// has lasted its delay (5 s for an unstable channel, 15 s for not being
// online). Only the service's own and test accounts are watched: an account
// renamed out of them keeps no problem.
class NetworkProblemWatcher : public QObject
{
    Q_OBJECT

public:
    // The window's watcher, made on the first call.
    static NetworkProblemWatcher* getOrCreateInstance(MainWindow* window);

    NetworkProblemType networkProblem() const { return m_networkProblem; }
    QTimer* delayTimer() const { return m_delayTimer; }

    // Whether the alarms watch an account of this company login.
    static bool isWatchedAccount(const QString& companyLogin);

signals:
    void networkProblemOccurred();

private slots:
    void onNetworkEvent(const NetworkEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onDelayTimerTimeout();

private:
    explicit NetworkProblemWatcher(MainWindow* window);

    NetworkProblemType currentNetworkProblem() const;
    void checkNetworkProblem();

    NetworkProblemType m_networkProblem;
    MainWindow* m_mainWindow;
    QTimer* m_delayTimer;
};

} // namespace operator_console_app_impl
