/*
 * Runs a function on a monitored thread and turns an exception that escapes it into a log entry
 * and a description. Without a crash callback the caller then gets 1; with one, the description
 * goes on to the crash handling. The monitor belongs to the thread, the callback to the whole
 * process.
 */
#include "execution_monitor.h"

#include "impl/execution_monitor_impl.h"

#include <QDebug>
#include <QString>
#include <QThreadStorage>

#include <exception>

int ExecutionMonitor::execute(const std::function<void()>& function)
{
    using namespace execution_monitor_impl;
    // QThreadStorage deletes the monitor when the thread ends; until then the
    // thread stays monitored, also between and within nested calls.
    static QThreadStorage<ExecutionMonitorImpl*> monitorSlot;
    if (!monitorSlot.hasLocalData())
        monitorSlot.setLocalData(new ExecutionMonitorImplPosix);

    QString description;
    try {
        if (!function)
            throw std::bad_function_call();
        function();
        return 0;
    } catch (const std::exception& exception) {
        qCritical() << "std::exception: " << exception.what();
        description = QLatin1String("std::exception: ") + QString::fromUtf8(exception.what());
    } catch (...) {
        qCritical() << "Unexpected exception";
        description = QStringLiteral("Unexpected exception");
    }
    // onThrownException ends the process, so the return below is reached only without a callback.
    if (crashCallback())
        onThrownException(description);
    return 1;
}

void ExecutionMonitor::setCrashCallback(const std::function<void(const QString&)>& callback)
{
    execution_monitor_impl::crashCallback() = callback;
}
