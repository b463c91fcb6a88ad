#pragma once

#include <functional>

class QString;

// Runs work with crash interception on the calling thread. From its first
// call on a thread until that thread ends, a hardware fault there (an invalid
// memory access, an integer division by zero, an illegal instruction...)
// becomes a crash text: a description, the thread's name and its call stack.
// The text is written as a crash report, and then the process ends.
class ExecutionMonitor
{
public:
    ExecutionMonitor() = delete;

    // 0 when function returned normally, 1 when a thrown exception escaped it
    // (logged at critical level). With a crash callback set, an escaped
    // exception is a crash instead: the callback gets its crash text on this
    // thread, and when it returns the process ends. An empty function counts
    // as a thrown std::bad_function_call.
    static int execute(const std::function<void()>& function);

    // Called with the crash text of an exception that escaped execute(), on
    // the thread that threw it; it writes the crash report itself. A hardware
    // fault never reaches it: a signal handler may not show anything, so a
    // fault only writes its crash report. Set it once at start-up, before any
    // monitored thread exists.
    static void setCrashCallback(const std::function<void(const QString&)>& callback);
};
