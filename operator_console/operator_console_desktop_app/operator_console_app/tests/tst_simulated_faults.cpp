#include "application_test_main.h"
#include "impl/application.h"
#include "impl/global_actions_impl.h"

#include "global_actions.h"

#include "application_logger.h"
#include "application_logger_config.h"
#include "child_test_run.h"
#include "execution_monitor.h"
#include "impl/application_logger_impl.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using application_logger_impl::ApplicationLoggerImpl;
using operator_console_app_impl::Application;

// The fault actions of the diagnostics menu, each in a child process that runs
// the whole start-up again: a program of its own, so that the two starts run
// beside the other application tests rather than after them.
class SimulatedFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void simulatedFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("fatal error") << QStringLiteral("fatal");
        QTest::newRow("division by zero") << QStringLiteral("division");
    }
    void simulatedFaults()
    {
        QFETCH(QString, fault);
        GlobalActions* actions =
            static_cast<Application*>(QCoreApplication::instance())->globalActions();
        if (isChildTestRun()) {
            QAction* action = fault == QLatin1String("fatal")
                                  ? actions->simulateFatalErrorAction()
                                  : actions->simulateDivisionByZeroAction();
            // The program's own handling of records, which the test's replaced,
            // writing to the console for the parent to read.
            ApplicationLogger::instance()->setConfig(ApplicationLoggerConfig(
                true, false, LogSeverity::Debug, ApplicationLoggerConfig::MinLogFileSize, 10, false,
                QString(), QString()));
            qInstallMessageHandler(&ApplicationLoggerImpl::messageHandler);
            ExecutionMonitor::execute([action] { action->trigger(); });
            QFAIL("the process goes on after the fault");
        }
        QTemporaryDir runtime;
        QTemporaryDir data;
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QList<QPair<QString, QString>> environment = {
            {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()},
            {QStringLiteral("XDG_DATA_HOME"), data.path()},
            {QStringLiteral("ASAN_OPTIONS"),
             QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                            "handle_abort=0:use_sigaltstack=0:detect_leaks=0:"
                            "detect_stack_use_after_return=0")},
            {QStringLiteral("UBSAN_OPTIONS"),
             QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0")},
            // Qt Test's handler sees the fault first; its stack dump, a debugger
            // attached to this large program, would take half a minute of a
            // loaded machine before the program's own handling begins.
            {QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1")},
        };
        const QString function = QStringLiteral("simulatedFaults:") + QTest::currentDataTag();
        const ChildTestRun run = runTestFunctionInChild(function, environment);
        const QDir crashReports(data.path() +
                                QStringLiteral("/Quillmere/QuillmereConsole/crash_reports"));
        const QStringList crashFiles = crashReports.entryList(QDir::Files);
        if (fault == QLatin1String("fatal")) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.output.contains(QStringLiteral("SimulateFatalErrorAction triggered")),
                     qPrintable(run.output.right(3000)));
        } else {
            QVERIFY2(run.exitCode != 0, qPrintable(run.output.right(3000)));
            QCOMPARE(crashFiles.size(), 1);
            // The processor's trap, not an abort on the way to it.
            QFile report(crashReports.filePath(crashFiles.first()));
            QVERIFY(report.open(QIODevice::ReadOnly));
            QVERIFY(report.readAll().contains("divide an integer value by an integer divisor"));
        }
    }
};

int main(int argc, char** argv)
{
    return runApplicationTest<SimulatedFaultsTest>(argc, argv);
}
#include "tst_simulated_faults.moc"
