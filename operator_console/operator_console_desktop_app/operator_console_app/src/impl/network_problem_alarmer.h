#pragma once

#include "impl/network_problem_type.h"

#include <QObject>

class MainWindow;
class QTimer;

namespace operator_console_app_impl {

class MainWindowRegistry;

// Sounds an alarm every second while the worst confirmed connection problem
// over all main windows is a real one, through the first window's profile.
class NetworkProblemAlarmer : public QObject
{
    Q_OBJECT

public:
    NetworkProblemAlarmer(MainWindowRegistry* registry, QObject* parent);

    NetworkProblemType worstNetworkProblem() const;
    void playAlarm(const NetworkProblemType& type) const;
    QTimer* alarmPlayerTimer() const { return m_alarmPlayerTimer; }

private slots:
    void onMainWindowCreated(MainWindow* mainWindow);
    void onAlarmPlayerTimeout();

private:
    MainWindowRegistry* m_registry;
    QTimer* m_alarmPlayerTimer;
};

} // namespace operator_console_app_impl
