// Child process of tst_execution_monitor_crash: faults or throws on purpose in
// the way its first argument names and prints what the crash callback receives.

#include "application_logger.h"
#include "execution_monitor.h"
#include "monitored_thread.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include <sys/resource.h>

// The faults must reach the processor: not inlined, not folded, not checked
// by UBSan first.
#define FAULTING __attribute__((noinline, no_sanitize("undefined")))

namespace {

volatile int g_zero = 0;
volatile int* volatile g_null = nullptr;
volatile bool g_stop = false;

FAULTING int divideByZero(int dividend)
{
    return dividend / g_zero;
}

FAULTING void writeThroughNull()
{
    *g_null = 1;
}

FAULTING int recurseEndlessly(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    if (g_stop)
        return frame[0];
    return recurseEndlessly(depth + 1) + frame[0];
}

void printCrashText(const QString& text)
{
    std::fputs("Crash callback:\n", stdout);
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputs("\nEnd of crash text\n", stdout);
    std::fflush(stdout);
}

// Runs work on a MonitoredThread while the main thread's event loop runs.
int faultOnMonitoredThread(QCoreApplication& application, void (*work)())
{
    MonitoredThread thread;
    QObject worker;
    worker.moveToThread(&thread);
    thread.start();
    QTimer::singleShot(0, &worker, work);
    return ExecutionMonitor::execute([&application] { application.exec(); });
}

} // namespace

int main(int argc, char* argv[])
{
    // A fault that ends the child by its signal must not leave core files.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("crash-helper"));
    ApplicationLogger::instance();
    ExecutionMonitor::setCrashCallback(&printCrashText);

    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    if (mode == QLatin1String("divide-on-main")) {
        ExecutionMonitor::execute([] { divideByZero(7); });
    } else if (mode == QLatin1String("divide-on-thread")) {
        faultOnMonitoredThread(application, [] { divideByZero(7); });
    } else if (mode == QLatin1String("null-write")) {
        ExecutionMonitor::execute([] { writeThroughNull(); });
    } else if (mode == QLatin1String("endless-recursion")) {
        ExecutionMonitor::execute([] { recurseEndlessly(0); });
    } else if (mode == QLatin1String("throw-int")) {
        const int result = ExecutionMonitor::execute([] { throw 7; });
        std::printf("execute returned %d\n", result);
        return 0;
    } else if (mode == QLatin1String("throw-without-callback")) {
        ExecutionMonitor::setCrashCallback(nullptr);
        const int result = ExecutionMonitor::execute([] { throw 7; });
        std::printf("execute returned %d\n", result);
        return 0;
    } else if (mode == QLatin1String("fault-on-unmonitored-thread")) {
        ExecutionMonitor::execute([] {
            std::thread unmonitored([] { divideByZero(7); });
            unmonitored.join();
        });
    } else if (mode == QLatin1String("throwing-callback")) {
        // As a callback that fails before it could write the crash report.
        ExecutionMonitor::setCrashCallback([](const QString& text) {
            printCrashText(text);
            throw std::runtime_error("callback failed");
        });
        ExecutionMonitor::execute([] { throw 7; });
    } else if (mode == QLatin1String("throw-on-thread")) {
        faultOnMonitoredThread(application, [] { throw std::runtime_error("disk full"); });
    } else {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    std::puts("no fault");
    return 0;
}
