/*
 * Tests what happens to a whole process on a fault or an escaping exception, which the test
 * process itself would not survive. Each test starts the helper program with a mode, waits for its
 * end and judges the exit status, the printed output and the crash report files it left. A fault
 * must end with CrashExitCode and a report but no callback; a thrown exception goes to the
 * callback, if one is set. The expected texts are put together from a common head and end, with
 * the call stack between them.
 */
#include "generous_wait.h"
#include "impl/execution_monitor_impl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The helper program that faults on purpose; the test runner names it.
QString crashHelperPath()
{
    // The first frame of a report must begin with this same text, so the path has to be spelled as
    // the helper's stack frames give it.
    return qEnvironmentVariable("QM_CRASH_HELPER");
}

const QString DivisionByZero =
    "The thread tried to divide an integer value by an integer divisor of zero.";
const QString AccessViolation = "The thread tried to read from or write to a virtual address that "
                                "it does not have appropriate access to.";
const QString StackOverflow = "The thread used up its stack.";

// What is left of one run of the helper. It is read completely before the temporary data folder
// goes away, so the tests need no file access of their own.
struct HelperRun
{
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QString out;
    QString err;
    QStringList crashReports; // contents of the crash-report files
    qint64 elapsedMs = 0;
};

// Runs the helper with the sanitizers' own signal handling off, in a data
// folder of its own.
HelperRun runHelper(const QString& mode)
{
    // Deleted with its contents on return, so a run never sees the reports of another.
    QTemporaryDir dataDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any value inherited from the environment of the test runner.
    environment.insert("ASAN_OPTIONS",
                       "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                       "handle_abort=0:use_sigaltstack=0:detect_leaks=0:"
                       "detect_stack_use_after_return=0");
    // Undefined behaviour outside the deliberate faults ends the helper early. Its trace goes to
    // stderr, which details() shows.
    environment.insert("UBSAN_OPTIONS", "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:"
                                        "handle_sigill=0:print_stacktrace=1:halt_on_error=1");
    environment.insert("XDG_DATA_HOME", dataDir.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(crashHelperPath(), {mode});
    HelperRun run;
    // A helper that hangs is killed and waited for, so that the status and output read below are
    // final. It then counts as a crash exit and fails the checks for a normal one.
    if (!process.waitForFinished(childRunWaitMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.elapsedMs = timer.elapsed();
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    // Made up of the XDG_DATA_HOME set above and the application name the helper gives itself. If
    // no report was written, the folder may be missing, and the list is then simply empty.
    const QDir reports(dataDir.path() + "/crash-helper/crash_reports");
    for (const QString& name : reports.entryList({"*.log"}, QDir::Files)) {
        QFile file(reports.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            run.crashReports.append(QString::fromUtf8(file.readAll()));
    }
    return run;
}

// What the crash callback printed; empty when it was not called.
QString callbackText(const HelperRun& run)
{
    const QString begin = "Crash callback:\n";
    const qsizetype start = run.out.indexOf(begin);
    const qsizetype end = run.out.indexOf("\nEnd of crash text\n");
    // A missing end marker gives -1, which is below any valid start, so a text that was cut off
    // counts as none.
    if (start < 0 || end < start)
        return QString();
    // The first marker has 16 characters. With start 0 and end 116, the 100 characters from
    // position 16 on are returned.
    return run.out.mid(start + begin.size(), end - start - begin.size());
}

// The start of a crash text, up to its call stack.
QString crashTextHead(const QString& description, const QString& threadName)
{
    // Must match crashText() to the letter. The fault test also uses its length to find where the
    // call stack begins.
    return "Unable to continue because of a hardware or system error:\n\n\"" + description +
           "\"\n\nThread: " + threadName + "\n\nCall stack:\n";
}

const QString CrashTextEnd =
    "\n\nSorry, but this error is unrecoverable, application will be closed.";

QString details(const HelperRun& run)
{
    // The last two texts are filled in by one call. In separate calls, a "%4" printed by the
    // helper would be taken for a place marker.
    return QString("exit status %1, code %2\n--- stdout:\n%3\n--- stderr:\n%4")
        .arg(int(run.exitStatus))
        .arg(run.exitCode)
        .arg(run.out, run.err.left(4000));
}

} // namespace

class ExecutionMonitorCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void faultBecomesCrashText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("threadName");
        QTest::addColumn<QString>("function");
        // Text that must occur in the frames after the first, as proof that the walk got beyond
        // the faulting function.
        QTest::addColumn<QString>("outermost");
        // The blanks and the comma make it match only a frame whose symbol is exactly main and
        // whose source line was found.
        QTest::newRow("division by zero on the main thread")
            << "divide-on-main" << DivisionByZero << "Main Thread"
            << "divideByZero"
            << " - main, line: ";
        // The stack of a second thread does not contain main, so the thread's own run() is looked
        // for.
        QTest::newRow("division by zero on a monitored thread")
            << "divide-on-thread" << DivisionByZero << "MonitoredThread"
            << "divideByZero"
            << "MonitoredThread::run()";
        QTest::newRow("write through null") << "null-write" << AccessViolation << "Main Thread"
                                            << "writeThroughNull"
                                            << " - main, line: ";
        // 150 frames of it do not reach main.
        QTest::newRow("endless recursion") << "endless-recursion" << StackOverflow << "Main Thread"
                                           << "recurseEndlessly"
                                           << "recurseEndlessly";
    }
    void faultBecomesCrashText()
    {
        QFETCH(QString, mode);
        QFETCH(QString, description);
        QFETCH(QString, threadName);
        QFETCH(QString, function);
        QFETCH(QString, outermost);
        const HelperRun run = runHelper(mode);
        // A normal exit with this code shows that the monitor ended the process; the signal itself
        // would give a crash exit.
        QVERIFY2(run.exitStatus == QProcess::NormalExit &&
                     run.exitCode == execution_monitor_impl::CrashExitCode,
                 qPrintable(details(run)));

        // A fault only writes its crash report: no callback shows anything
        // from inside a signal handler.
        QVERIFY2(callbackText(run).isEmpty(), qPrintable(details(run)));
        QCOMPARE(run.crashReports.size(), 1);
        const QString report = run.crashReports[0];
        // The file begins with a header of the logger, which is cut off here.
        const QString text = report.mid(report.indexOf("Unable to continue"));
        const QString head = crashTextHead(description, threadName);
        QVERIFY2(text.startsWith(head), qPrintable(details(run)));
        QVERIFY2(text.endsWith(CrashTextEnd), qPrintable(details(run)));
        // The innermost frame is the faulting function, in the helper, with its line.
        const QString callStack = text.mid(head.size()).section("\n\nSorry", 0, 0);
        // The fault's context puts the faulting function first, with no frame of the signal
        // handling before it.
        const QString firstFrame = callStack.section('\n', 0, 0);
        QVERIFY2(firstFrame.startsWith(crashHelperPath() + " - "), qPrintable(firstFrame));
        QVERIFY2(firstFrame.contains(function), qPrintable(firstFrame));
        QVERIFY2(firstFrame.contains(", line: "), qPrintable(firstFrame));
        // The walk goes on past the signal frame.
        QVERIFY2(callStack.section('\n', 1).contains(outermost), qPrintable(text));
    }

    void thrownExceptionGoesToCrashCallback_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("threadName");
        QTest::newRow("int on the main thread") << "throw-int"
                                                << "Unexpected exception"
                                                << "Main Thread";
        // The crash text has one blank after the colon, while the line logged by execute() without
        // a callback has two.
        QTest::newRow("std::exception on a monitored thread") << "throw-on-thread"
                                                              << "std::exception: disk full"
                                                              << "MonitoredThread";
    }
    void thrownExceptionGoesToCrashCallback()
    {
        QFETCH(QString, mode);
        QFETCH(QString, description);
        QFETCH(QString, threadName);
        const HelperRun run = runHelper(mode);
        QVERIFY2(run.exitStatus == QProcess::NormalExit &&
                     run.exitCode == execution_monitor_impl::CrashExitCode,
                 qPrintable(details(run)));
        // In the throw-int mode the helper prints this as soon as execute() returns, which must
        // not happen with a callback set.
        QVERIFY2(!run.out.contains("execute returned"), qPrintable(details(run)));
        const QString text = callbackText(run);
        QVERIFY2(text.startsWith(crashTextHead(description, threadName)), qPrintable(details(run)));
        QVERIFY2(text.endsWith(CrashTextEnd), qPrintable(details(run)));
        // The callback writes the crash report, with what it adds.
        QVERIFY(run.crashReports.isEmpty());
    }

    // The callback of this mode prints the text and then throws. The monitor must still write the
    // report itself and end the process with the usual code.
    void failingCallbackStillLeavesACrashReport()
    {
        const HelperRun run = runHelper("throwing-callback");
        QVERIFY2(run.exitStatus == QProcess::NormalExit &&
                     run.exitCode == execution_monitor_impl::CrashExitCode,
                 qPrintable(details(run)));
        const QString text = callbackText(run);
        // Has to come before the comparison with the report, since an empty text would match the
        // end of any file.
        QVERIFY2(text.startsWith(crashTextHead("Unexpected exception", "Main Thread")),
                 qPrintable(details(run)));
        QCOMPARE(run.crashReports.size(), 1);
        QVERIFY(run.crashReports[0].endsWith(text));
    }

    void thrownExceptionWithoutCallbackReturnsOne()
    {
        const HelperRun run = runHelper("throw-without-callback");
        // The exception is only logged here, so the helper runs on and leaves main with 0.
        QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 0,
                 qPrintable(details(run)));
        QVERIFY2(run.out.contains("execute returned 1\n"), qPrintable(details(run)));
        QVERIFY2(run.err.contains(" - Unexpected exception"), qPrintable(details(run)));
        QVERIFY(callbackText(run).isEmpty());
        QVERIFY(run.crashReports.isEmpty());
    }

    // Monitoring belongs to a thread, not to the process. The helper faults on a plain std::thread
    // while its main thread waits inside execute(), and that must not count as a monitored fault.
    void faultOnUnmonitoredThreadKeepsDefaultDisposition()
    {
        const HelperRun run = runHelper("fault-on-unmonitored-thread");
        QVERIFY2(run.exitStatus == QProcess::CrashExit, qPrintable(details(run)));
        // For a process ended by a signal, QProcess gives the signal number here on Linux.
        QCOMPARE(run.exitCode, SIGFPE);
        QVERIFY(!run.out.contains("Crash callback"));
        QVERIFY(run.crashReports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ExecutionMonitorCrashTest)
#include "tst_execution_monitor_crash.moc"
