/*
 * Tests the parts of the execution monitor that need no real fault, so they can run inside the
 * test process. They cover the result and log messages of execute(), the texts built for signals
 * and stack frames, the walk of the test's own stack, and the life of a MonitoredThread. The texts
 * are checked word for word through data tables, where each row feeds the slot of the same name
 * without "_data". Exceptions are thrown here without a crash callback being set, so execute()
 * returns to the test.
 */
#include "execution_monitor.h"
#include "generous_wait.h"
#include "impl/execution_monitor_impl.h"
#include "impl/stack_walker_impl.h"
#include "message_recorder.h"
#include "monitored_thread.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <functional>
#include <stdexcept>

using namespace execution_monitor_impl;

namespace {

// Puts a frame with a known name between the walker and the test. Inlined, it could vanish from
// the stack, and the tests that look for it or count frames would no longer hold.
__attribute__((noinline)) QList<StackFrame> walkHere(int skip, int maximum)
{
    return StackWalkerImpl::create(nullptr)->walk(skip, maximum);
}

} // namespace

class ExecutionMonitorTest : public QObject
{
    Q_OBJECT

private slots:
    void executeCatchesThrownExceptions_data()
    {
        QTest::addColumn<std::function<void()>>("function");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("returns normally") << std::function<void()>([] {}) << 0 << QStringList();
        // Calling an empty std::function throws std::bad_function_call. It is caught like other
        // standard exceptions, and its text is taken from what() because the library chooses the
        // wording.
        QTest::newRow("empty function")
            << std::function<void()>() << 1
            << QStringList{QString("std::exception:  ") + (std::bad_function_call().what())};
        // The logged text has two blanks after the colon and keeps the quotes of the exception as
        // they are.
        QTest::newRow("std::exception")
            << std::function<void()>([] { throw std::runtime_error("disk \"full\""); }) << 1
            << QStringList{"std::exception:  disk \"full\""};
        // An int has no what(), so a fixed text stands in for the description.
        QTest::newRow("int") << std::function<void()>([] { throw 7; }) << 1
                             << QStringList{"Unexpected exception"};
    }
    void executeCatchesThrownExceptions()
    {
        QFETCH(std::function<void()>, function);
        QFETCH(int, result);
        QFETCH(QStringList, messages);
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        QCOMPARE(ExecutionMonitor::execute(function), result);
        // Every line is critical.
        QCOMPARE(recorder.texts(QtCriticalMsg), messages);
        QCOMPARE(recorder.count(), messages.size());
    }

    void nestedExecuteReturnsToItsCaller()
    {
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        // Neither result of execute(), so a lambda that never ran would be noticed.
        int inner = -1;
        const int outer = ExecutionMonitor::execute(
            [&inner] { inner = ExecutionMonitor::execute([] { throw 1; }); });
        // The inner call handles the exception and returns 1. The outer function then ends
        // normally, which gives 0 and no second message.
        QCOMPARE(inner, 1);
        QCOMPARE(outer, 0);
        QCOMPARE(recorder.texts(QtCriticalMsg), QStringList{"Unexpected exception"});
        QCOMPARE(recorder.count(), 1);
    }

    void exceptionDescription_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("nearStackGuard");
        QTest::addColumn<QString>("description");
        const QString accessViolation = "The thread tried to read from or write to a virtual "
                                        "address that it does not have appropriate access to.";
        // This row and the next differ only in si_code: an unmapped address and a forbidden access
        // share one text.
        QTest::newRow("unmapped address")
            << SIGSEGV << int(SEGV_MAPERR) << false << accessViolation;
        QTest::newRow("protected page") << SIGSEGV << int(SEGV_ACCERR) << false << accessViolation;
        // Same signal and code as the unmapped address above; the flag alone turns it into a stack
        // overflow.
        QTest::newRow("stack guard")
            << SIGSEGV << int(SEGV_MAPERR) << true << "The thread used up its stack.";
        QTest::newRow("misaligned")
            << SIGBUS << int(BUS_ADRALN) << false
            << "The thread tried to read or write data that is misaligned on hardware that does "
               "not provide alignment.";
        QTest::newRow("page not loaded")
            << SIGBUS << int(BUS_ADRERR) << false
            << "The thread tried to access a page that was not present and the system could not "
               "load the page.";
        QTest::newRow("integer division")
            << SIGFPE << int(FPE_INTDIV) << false
            << "The thread tried to divide an integer value by an integer divisor of zero.";
        QTest::newRow("integer overflow")
            << SIGFPE << int(FPE_INTOVF) << false << "Integer operation overflow.";
        QTest::newRow("float division")
            << SIGFPE << int(FPE_FLTDIV) << false
            << "The thread tried to divide a floating-point value by a floating-point divisor of "
               "zero.";
        QTest::newRow("float underflow")
            << SIGFPE << int(FPE_FLTUND) << false << "Floating-point operation underflow.";
        QTest::newRow("float subscript")
            << SIGFPE << int(FPE_FLTSUB) << false
            << "The thread tried to access an array element that is out of bounds.";
        QTest::newRow("illegal opcode") << SIGILL << int(ILL_ILLOPC) << false
                                        << "The thread tried to execute an invalid instruction.";
        QTest::newRow("privileged opcode")
            << SIGILL << int(ILL_PRVOPC) << false
            << "The thread tried to execute an instruction whose operation is not allowed in the "
               "current machine mode.";
        // On x86 Linux the int3 instruction arrives with SI_KERNEL rather than TRAP_BRKPT.
        QTest::newRow("int3") << SIGTRAP << int(SI_KERNEL) << false
                              << "A breakpoint was encountered.";
        QTest::newRow("single step")
            << SIGTRAP << int(TRAP_TRACE) << false
            << "A trace trap or other single-instruction mechanism signaled that one instruction "
               "has been executed.";
        // A SIGSEGV sent by another process or by kill() says nothing about a memory access, so
        // the signal number alone must not choose the text.
        QTest::newRow("sent by kill") << SIGSEGV << int(SI_USER) << false << "Unknown exception.";
        QTest::newRow("other signal") << SIGABRT << 1 << false << "Unknown exception.";
    }
    void exceptionDescription()
    {
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(bool, nearStackGuard);
        QFETCH(QString, description);
        // Needs the namespace, as the plain name would find this test slot first.
        QCOMPARE(execution_monitor_impl::exceptionDescription(signal, code, nearStackGuard),
                 description);
    }

    void crashTextWithoutFrames()
    {
        // Empty parts leave their places blank: the line feed after "Call stack:" and the two
        // before "Sorry" then follow each other directly.
        QCOMPARE(crashText("Unknown exception.", QString(), QString()),
                 QString("Unable to continue because of a hardware or system error:\n\n"
                         "\"Unknown exception.\"\n\nThread: \n\nCall stack:\n\n\n"
                         "Sorry, but this error is unrecoverable, application will be closed."));
    }

    void stackFrameText_data()
    {
        QTest::addColumn<quint64>("address");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Above 0xFFFFFFFF the address is padded to 16 digits, in the next row to 8. The "()"
        // marks an address that stands in for a symbol.
        QTest::newRow("nothing known, high address") << Q_UINT64_C(0x7f12345678) << ""
                                                     << ""
                                                     << "" << 0 << "0x0000007f12345678()";
        QTest::newRow("nothing known, low address") << Q_UINT64_C(0xabc) << ""
                                                    << ""
                                                    << "" << 0 << "0x00000abc()";
        // The last address that is written with 8 digits.
        QTest::newRow("highest 32-bit address") << Q_UINT64_C(0xFFFFFFFF) << ""
                                                << ""
                                                << "" << 0 << "0xffffffff()";
        // Once a symbol is known, the address no longer appears. Without a file the line part is
        // left out as well.
        QTest::newRow("module and symbol") << Q_UINT64_C(1) << "Bar::send"
                                           << "/usr/lib/libbar.so"
                                           << "" << 0 << "/usr/lib/libbar.so - Bar::send";
        QTest::newRow("with line") << Q_UINT64_C(1) << "main"
                                   << "/opt/app"
                                   << "main.cpp" << 212 << "/opt/app - main, line: 212";
        // Each part is optional on its own: no module means no " - ", while the line still follows
        // the address.
        QTest::newRow("line, no symbol") << Q_UINT64_C(0x10) << ""
                                         << ""
                                         << "a.cpp" << 3 << "0x00000010(), line: 3";
    }
    void stackFrameText()
    {
        QFETCH(quint64, address);
        QFETCH(QString, symbol);
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, text);
        // Filled by position, so this order must match the members of StackFrame. Three of them
        // are strings, and swapping those would still compile.
        StackFrame frame{address, symbol, module, file, line};
        QCOMPARE(frame.toString(), text);
    }

    void walkWithoutContextNamesCallers()
    {
        const QList<StackFrame> frames = walkHere(0, 150);
        // At least the walker's own frame, walkHere and this test.
        QVERIFY(frames.size() >= 3);
        // Finds the innermost frame whose demangled name contains the text, or end() when there is
        // none.
        const auto named = [&](const char* name) {
            return std::find_if(frames.begin(), frames.end(), [&](const StackFrame& frame) {
                return frame.symbolName.contains(QLatin1String(name));
            });
        };
        const auto walker = named("walkHere");
        const auto test = named("ExecutionMonitorTest::walkWithoutContextNamesCallers");
        QVERIFY(walker != frames.end());
        QVERIFY(test != frames.end());
        // The innermost frame comes first, so the callee must stand before its caller.
        QVERIFY(walker < test);
        QCOMPARE(test->modulePath, QCoreApplication::applicationFilePath());
        QVERIFY(test->sourceFile.endsWith("tst_execution_monitor.cpp"));
        QVERIFY(test->lineNumber > 0);
        // One frame is one line, with no line feed after it.
        QCOMPARE(StackWalkerImpl::create(nullptr)->callStackText(0, 1).count('\n'), 0);
    }

    void walkLimits()
    {
        QVERIFY(walkHere(0, 0).isEmpty());
        // More frames to skip than the stack has: the walk runs out of frames before it keeps one.
        QVERIFY(walkHere(10000, 5).isEmpty());
        // Frame 0 is stepped over, frames 1 and 2 are kept.
        QCOMPARE(walkHere(1, 2).size(), 2);
        QVERIFY(StackWalkerImpl::create(nullptr)->callStackText(0, 0).isEmpty());
    }

    void monitoredThreadIsNamedAndParented()
    {
        QObject parent;
        // Made with new because the parent deletes it at the end of the test. It is never started,
        // so it may be destroyed without a wait.
        auto* thread = new MonitoredThread(&parent);
        QCOMPARE(thread->objectName(), QString("MonitoredThread"));
        QCOMPARE(thread->parent(), &parent);
    }

    void quittingMonitoredThreadEndsRunQuietly()
    {
        MessageRecorder recorder;
        MonitoredThread thread;
        QSignalSpy finished(&thread, &QThread::finished);
        thread.start();
        // May come before the thread has entered its event loop. QThread remembers the request,
        // and the loop then returns at once.
        thread.quit();
        // The thread emits finished before wait() returns, so the count below is final.
        QVERIFY(thread.wait(generousWaitMs));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(recorder.texts(), QStringList());
    }
};

// The QCoreApplication made here is needed for applicationFilePath() and no display is required.
QTEST_GUILESS_MAIN(ExecutionMonitorTest)
#include "tst_execution_monitor.moc"
