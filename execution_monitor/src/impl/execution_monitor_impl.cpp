#include "impl/execution_monitor_impl.h"

#include "core_crash_reporter.h"
#include "impl/stack_walker_impl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QThreadStorage>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <pthread.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <ucontext.h>
#include <unistd.h>

namespace execution_monitor_impl {

namespace {

// A crash handler may run Qt code, even a modal dialog, so the alternate
// stack is generous; pages are only committed when touched.
constexpr size_t AltStackSize = 4 * 1024 * 1024;
// How far below a thread's stack a fault still counts as a stack overflow:
// large frames jump over a single guard page, and the kernel keeps a gap of
// 1 MiB below the main thread's stack.
constexpr uintptr_t StackGuardZone = 1024 * 1024;

constexpr std::array<int, 5> FaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// The dispositions before ours, to hand on faults of unmonitored threads.
// Written once before our handlers go in, then only read.
std::array<struct sigaction, FaultSignals.size()> s_previousActions;

// Plain, constant-initialised thread-locals of the program itself: reading
// them from a signal handler neither allocates nor calls a TLS wrapper.
thread_local ThreadSignalState* t_state = nullptr;
thread_local bool t_handlingCrash = false;

QThreadStorage<ThreadSignalState*> s_threadStates;

size_t pageSize()
{
    return size_t(sysconf(_SC_PAGESIZE));
}

// Signal handlers may only use async-signal-safe functions until they know a
// monitored thread faulted: the handler is process-wide and the fault may
// have interrupted malloc or a lock on any thread.

void restoreDefaultAndRaise(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // A hardware fault would simply recur on return; a sent signal or a
    // breakpoint would not. Raised, it ends the process by the signal either
    // way, with a core dump where the system takes one.
    raise(signal);
}

void forwardToPreviousHandler(int signal, siginfo_t* info, void* context)
{
    size_t index = 0;
    while (index < FaultSignals.size() && FaultSignals[index] != signal)
        ++index;
    if (index == FaultSignals.size()) {
        restoreDefaultAndRaise(signal);
        return;
    }
    const struct sigaction& previous = s_previousActions[index];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous.sa_handler == SIG_IGN) {
        // Only a sent signal can be ignored; a real fault would recur forever.
        if (info->si_code <= 0)
            return;
    } else if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(signal);
        return;
    }
    restoreDefaultAndRaise(signal);
}

void onCrashTimeout(int)
{
    terminateProcess();
}

void armCrashTimeout(long long ms)
{
    struct sigaction action = {};
    action.sa_handler = &onCrashTimeout;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    ms = qMax(1LL, ms);
    itimerval timer{};
    timer.it_value.tv_sec = time_t(ms / 1000);
    timer.it_value.tv_usec = suseconds_t(ms % 1000 * 1000);
    // setitimer is a plain system call; the timer is process-wide and SIGALRM
    // may land on any thread, which is fine for a handler that only exits.
    setitimer(ITIMER_REAL, &timer, nullptr);
}

bool isNearStackGuard(const ThreadSignalState& state, const siginfo_t* info, const void* context)
{
    if (state.stackLow == 0)
        return false;
    const auto nearEnd = [&](uintptr_t address) {
        return address + StackGuardZone >= state.stackLow && address < state.stackLow + pageSize();
    };
    const auto* ucontext = static_cast<const ucontext_t*>(context);
    const uintptr_t stackPointer = uintptr_t(ucontext->uc_mcontext.gregs[REG_RSP]);
    return nearEnd(uintptr_t(info->si_addr)) || nearEnd(stackPointer);
}

void onFaultSignal(int signal, siginfo_t* info, void* context)
{
    // The handler runs with SA_NODEFER, so a fault inside the crash handling
    // comes back here and ends the process instead of recursing.
    if (t_handlingCrash)
        terminateProcess();
    ThreadSignalState* state = t_state;
    ExecutionMonitorImpl* monitor =
        state ? state->registeredMonitor.load(std::memory_order_relaxed) : nullptr;
    if (!monitor) {
        forwardToPreviousHandler(signal, info, context);
        return;
    }
    t_handlingCrash = true;
    // From here on the process ends whatever happens; the timer bounds every
    // wait the crash handling may get into (a malloc or logger lock held by the
    // interrupted code).
    armCrashTimeout(DefaultCrashTimeout.count());
    const bool stackOverflow = signal == SIGSEGV && isNearStackGuard(*state, info, context);
    monitor->onUnhandledException(exceptionDescription(signal, info->si_code, stackOverflow),
                                  context);
}

void installSignalHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_sigaction = &onFaultSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        // All previous dispositions are kept before the first handler goes
        // in, so that a fault on another thread meanwhile finds them.
        for (size_t i = 0; i < FaultSignals.size(); ++i)
            sigaction(FaultSignals[i], nullptr, &s_previousActions[i]);
        for (int signal : FaultSignals)
            sigaction(signal, &action, nullptr);
    });
}

bool isMainThread()
{
    if (const QCoreApplication* application = QCoreApplication::instance())
        return application->thread() == QThread::currentThread();
    return gettid() == getpid();
}

QString currentThreadName()
{
    return isMainThread() ? QStringLiteral("Main Thread") : QThread::currentThread()->objectName();
}

} // namespace

std::function<void(const QString&)>& crashCallback()
{
    static std::function<void(const QString&)> callback;
    return callback;
}

ExecutionMonitorImpl::~ExecutionMonitorImpl() = default;

void ExecutionMonitorImpl::onUnhandledException(const QString& description, const void* context)
{
    // Past this point the work is not async-signal-safe (allocation, files,
    // Qt): the process is ending, the fault was on this thread, and the
    // crash timer ends it should any of this hang. The crash callback is not
    // called: it would show windows from inside a signal handler.
    try {
        const QString callStack =
            StackWalkerImpl::create(context)->callStackText(0, MaxCallStackFrames);
        CoreCrashReporter::onCrashReport(crashText(description, currentThreadName(), callStack));
    } catch (...) {
    }
    terminateProcess();
}

void onThrownException(const QString& description)
{
    QString text;
    try {
        // The thrower's frames are gone; the stack of the catch names the
        // thread's work.
        const QString callStack =
            StackWalkerImpl::create(nullptr)->callStackText(0, MaxCallStackFrames);
        text = crashText(description, currentThreadName(), callStack);
        crashCallback()(text);
    } catch (...) {
        // The callback writes the crash report; when it fails, the crash must
        // still leave one.
        try {
            CoreCrashReporter::onCrashReport(
                text.isEmpty() ? crashText(description, currentThreadName(), QString()) : text);
        } catch (...) {
        }
    }
    terminateProcess();
}

ExecutionMonitorImplPosix::ExecutionMonitorImplPosix()
{
    ThreadSignalState& state = threadSignalState();
    m_previousMonitor = state.registeredMonitor.exchange(this);
}

ExecutionMonitorImplPosix::~ExecutionMonitorImplPosix()
{
    // The thread's state may already be gone at the end of a thread that Qt
    // did not start.
    if (ThreadSignalState* state = t_state)
        state->registeredMonitor = m_previousMonitor;
}

ThreadSignalState::ThreadSignalState()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        void* address = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&attributes, &address, &size) == 0)
            stackLow = uintptr_t(address);
        pthread_attr_destroy(&attributes);
    }

    const size_t guard = pageSize();
    void* mapping = mmap(nullptr, AltStackSize + guard, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) {
        qCritical() << "Cannot allocate the alternate signal stack:" << strerror(errno);
        return;
    }
    // An overflow of the alternate stack hits the guard page and ends the
    // process instead of writing over other memory.
    mprotect(mapping, guard, PROT_NONE);
    altStackMapping = mapping;
    altStackMappingSize = AltStackSize + guard;
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(mapping) + guard;
    stack.ss_size = AltStackSize;
    if (sigaltstack(&stack, &previousAltStack) != 0) {
        munmap(mapping, altStackMappingSize);
        altStackMapping = nullptr;
    }
}

ThreadSignalState::~ThreadSignalState()
{
    if (t_state == this)
        t_state = nullptr;
    if (!altStackMapping)
        return;
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 &&
        current.ss_sp == static_cast<char*>(altStackMapping) + pageSize()) {
        stack_t restored = previousAltStack;
        if (restored.ss_sp == nullptr)
            restored.ss_flags = SS_DISABLE;
        sigaltstack(&restored, nullptr);
    }
    munmap(altStackMapping, altStackMappingSize);
}

ThreadSignalState& threadSignalState()
{
    if (!s_threadStates.hasLocalData()) {
        auto* state = new ThreadSignalState;
        s_threadStates.setLocalData(state);
        t_state = state;
        installSignalHandlers();
    }
    return *s_threadStates.localData();
}

QString exceptionDescription(int signal, int code, bool nearStackGuard)
{
    const char* text = "Unknown exception.";
    // Codes up to 0 were sent by a process, not raised by a fault.
    if (code > 0) {
        switch (signal) {
        case SIGSEGV:
            text = nearStackGuard ? "The thread used up its stack."
                                  : "The thread tried to read from or write to a virtual address "
                                    "that it does not have appropriate access to.";
            break;
        case SIGBUS:
            text = code == BUS_ADRALN
                       ? "The thread tried to read or write data that is misaligned on hardware "
                         "that does not provide alignment."
                       : "The thread tried to access a page that was not present and the system "
                         "could not load the page.";
            break;
        case SIGFPE:
            switch (code) {
            case FPE_INTDIV:
                text = "The thread tried to divide an integer value by an integer divisor of zero.";
                break;
            case FPE_INTOVF:
                text = "Integer operation overflow.";
                break;
            case FPE_FLTDIV:
                text = "The thread tried to divide a floating-point value by a floating-point "
                       "divisor of zero.";
                break;
            case FPE_FLTOVF:
                text = "Floating-point operation overflow.";
                break;
            case FPE_FLTUND:
                text = "Floating-point operation underflow.";
                break;
            case FPE_FLTRES:
                text = "The result of a floating-point operation cannot be represented exactly as "
                       "a decimal fraction.";
                break;
            case FPE_FLTINV:
                text = "Invalid floating-point operation.";
                break;
            case FPE_FLTSUB:
                text = "The thread tried to access an array element that is out of bounds.";
                break;
            }
            break;
        case SIGILL:
            text = code == ILL_PRVOPC || code == ILL_PRVREG
                       ? "The thread tried to execute an instruction whose operation is not "
                         "allowed in the current machine mode."
                       : "The thread tried to execute an invalid instruction.";
            break;
        case SIGTRAP:
            // x86 reports int3 as SI_KERNEL.
            if (code == TRAP_BRKPT || code == TRAP_HWBKPT || code == SI_KERNEL)
                text = "A breakpoint was encountered.";
            else if (code == TRAP_TRACE || code == TRAP_BRANCH)
                text = "A trace trap or other single-instruction mechanism signaled that one "
                       "instruction has been executed.";
            break;
        }
    }
    return QString::fromLatin1(text);
}

QString crashText(const QString& description, const QString& threadName, const QString& callStack)
{
    return QLatin1String("Unable to continue because of a hardware or system error:\n\n\"") +
           description + QLatin1String("\"\n\nThread: ") + threadName +
           QLatin1String("\n\nCall stack:\n") + callStack +
           QLatin1String("\n\nSorry, but this error is unrecoverable, application will be closed.");
}

void terminateProcess()
{
    _exit(CrashExitCode);
}

} // namespace execution_monitor_impl
