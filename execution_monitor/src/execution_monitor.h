#pragma once

#include <functional>

class QString;

// Runs work with crash interception on the calling thread. From its first
// call on a thread until that thread ends, a hardware fault there (an invalid
// memory access, an integer division by zero, an illegal instruction...)
// becomes a crash text: a description, the thread's name and its call stack.
// The text is written as a crash report, handed to the crash callback, and
// then the process ends.
class ExecutionMonitor
{
public:
    ExecutionMonitor() = delete;

    // 0 when function returned normally, 1 when a thrown exception escaped it
    // (logged at critical level). An empty function counts as a thrown
    // std::bad_function_call.
    static int execute(const std::function<void()>& function);

    // Called on the failing thread with the crash text, after the crash report
    // has been written. On any thread but the main one the process ends at the
    // latest 30 seconds after the crash, whether the callback returned or not.
    // Set it once at start-up, before any monitored thread exists.
    static void setCrashCallback(const std::function<void(const QString&)>& callback);
};
