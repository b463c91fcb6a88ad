#include "monitored_thread.h"

#include "execution_monitor.h"

MonitoredThread::MonitoredThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("MonitoredThread"));
}

void MonitoredThread::run()
{
    // An escaping exception is logged by the monitor and ends the thread, or,
    // with a crash callback set, the process.
    ExecutionMonitor::execute([this] { QThread::run(); });
}

#include "moc_monitored_thread.cpp"
