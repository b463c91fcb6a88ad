#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace execution_monitor_impl {

struct StackFrame
{
    quint64 address = 0;
    QString symbolName;
    QString modulePath;
    QString sourceFile;
    int lineNumber = 0;

    // "module - symbol, line: N", each part only where known.
    QString toString() const;
};

// "0x" and 8 or 16 lower-case hex digits.
QString addressText(quint64 address);

// Walks the call stack of the calling thread from a fault's context.
class StackWalkerImpl
{
public:
    // context: the ucontext_t of a signal (copied), or null for the caller's
    // own stack from the point of the walk.
    static std::unique_ptr<StackWalkerImpl> create(const void* context);

    virtual ~StackWalkerImpl();

    // The innermost frame first; at most maximum frames after skipping skip.
    virtual QList<StackFrame> walk(int skip, int maximum) = 0;

    // One frame per line.
    QString callStackText(int skip, int maximum);
};

} // namespace execution_monitor_impl
