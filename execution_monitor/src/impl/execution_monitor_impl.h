#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include <signal.h>

namespace execution_monitor_impl {

constexpr int MaxCallStackFrames = 150;
// Exit status of a process ended after a crash: EX_SOFTWARE of sysexits.h.
constexpr int CrashExitCode = 70;
// How long the handling of a fault may take before the process just ends.
constexpr std::chrono::milliseconds DefaultCrashTimeout{30000};

std::function<void(const QString&)>& crashCallback();

// The monitor of one thread; the thread is monitored while one is registered.
class ExecutionMonitorImpl
{
public:
    virtual ~ExecutionMonitorImpl();

    // Builds the crash text of a fault, writes it as a crash report and ends
    // the process. context: the ucontext_t of the fault, or null.
    [[noreturn]] void onUnhandledException(const QString& description, const void* context);
};

// Registers itself for the calling thread; the destructor puts the monitor
// registered before it back.
class ExecutionMonitorImplPosix final : public ExecutionMonitorImpl
{
public:
    ExecutionMonitorImplPosix();
    ~ExecutionMonitorImplPosix() override;

private:
    ExecutionMonitorImpl* m_previousMonitor = nullptr;
};

// Per-thread state of the signal handling, made by the first monitor of a
// thread and kept until the thread ends.
struct ThreadSignalState
{
    ThreadSignalState();
    ~ThreadSignalState();
    ThreadSignalState(const ThreadSignalState&) = delete;
    ThreadSignalState& operator=(const ThreadSignalState&) = delete;

    // Read by the signal handler on the same thread, hence atomic.
    std::atomic<ExecutionMonitorImpl*> registeredMonitor{nullptr};
    // The alternate signal stack of this thread (with a guard page below it),
    // so that a stack overflow can still be reported.
    void* altStackMapping = nullptr;
    size_t altStackMappingSize = 0;
    stack_t previousAltStack{};
    // Lowest usable address of the thread's own stack; 0 when unknown.
    uintptr_t stackLow = 0;
};

ThreadSignalState& threadSignalState();

// The description of a fault from its signal and si_code; nearStackGuard:
// the faulting address or stack pointer lies at the end of the thread's stack.
QString exceptionDescription(int signal, int code, bool nearStackGuard);

// "Unable to continue ..." with the description, thread name and call stack.
QString crashText(const QString& description, const QString& threadName, const QString& callStack);

// Ends the process at once with CrashExitCode: no destructors, no exit
// handlers, no flushing.
[[noreturn]] void terminateProcess();

// An exception escaped execute() with a crash callback set: hands the crash
// text to the callback on this thread, then ends the process.
[[noreturn]] void onThrownException(const QString& description);

} // namespace execution_monitor_impl
