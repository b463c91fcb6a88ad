/*
 * Runs the shell functions of the repository's dev script in bash and checks how the launcher
 * starts, refuses and ends a demo. Two small bash scripts take the place of the service and the
 * console, and they report through marker files in a temporary folder made anew for each test. The
 * tests steer them the same way: the console's mode comes in the environment, and a file named
 * stop ends a console that waits. What the launcher did is then read from its exit code, its
 * output and those markers.
 */
#include "generous_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <utility>

namespace {

// Stands in for quillmere-sim: ready at once, serves until its input closes.
const char standInService[] = R"(#!/bin/bash
echo started >>"$STAND_IN/service-starts"
echo ready
cat >/dev/null
echo ended >>"$STAND_IN/service-ends"
)";

// Stands in for the console.
const char standInConsole[] = R"(#!/bin/bash
echo started >"$STAND_IN/console-started"
case "$CONSOLE_MODE" in
  # A program the console opened (a browser, say) that outlives it, and the
  # test's wait for the service too; the test ends it.
  leave-child) sleep 300 </dev/null >/dev/null 2>&1 & echo $! >"$STAND_IN/child.pid" ;;
  wait) while [ -d "$STAND_IN" ] && [ ! -e "$STAND_IN/stop" ]; do sleep 0.02; done ;;
esac
exit 0
)";

// A missing file reads as empty, so the polling checks can start before a script has written its
// marker, and cleanup finds no child when none was left.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The demo launcher of ./dev run, with stand-ins for the service and the console.
class TestDevRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The scripts are written anew for each test, so no marker from an earlier one can satisfy
        // a check.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        for (const auto& [name, text] :
             {std::pair{"service", standInService}, std::pair{"console", standInConsole}}) {
            QFile file(m_dir->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }

    void cleanup()
    {
        // A stand-in console that still waits ends.
        QFile(m_dir->filePath("stop")).open(QIODevice::WriteOnly);
        // A child the stand-in console left behind.
        const qint64 child = readFile(m_dir->filePath("child.pid")).trimmed().toLongLong();
        // An absent or empty child.pid parses as 0, and kill with 0 would signal the test's own
        // process group.
        if (child > 0)
            ::kill(pid_t(child), SIGTERM);
        // Last, because the stop file and child.pid lie in this folder. Its removal also ends the
        // console's wait loop, which checks that the folder exists.
        m_dir.reset();
    }

    void theServiceEndsWithTheConsoleThoughTheConsoleLeftAProgramRunning()
    {
        QProcess run;
        start(run, "leave-child");
        QVERIFY2(run.waitForFinished(generousWaitMs), "still waiting for the service");
        QCOMPARE(run.exitCode(), 0);
        // Polled, as the service writes this line only after its input has closed, which may be
        // later than the launcher's exit.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(m_dir->filePath("service-ends")), QByteArray("ended\n"),
                                  generousWaitMs);
    }

    void aSecondRunOnTheSameFolderIsRefused()
    {
        QProcess first;
        start(first, "wait");
        // The first run must have got as far as its console before the second starts; otherwise
        // either could be the one refused.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_dir->filePath("console-started")),
                                 generousWaitMs);

        QProcess second;
        start(second, "exit");
        QVERIFY(second.waitForFinished(generousWaitMs));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAll().contains("Another ./dev run"));
        // The service appends a line at each start: a single one shows that the refused run
        // started none.
        QCOMPARE(readFile(m_dir->filePath("service-starts")), QByteArray("started\n"));

        QFile(m_dir->filePath("stop")).open(QIODevice::WriteOnly);
        QVERIFY(first.waitForFinished(generousWaitMs));
        QCOMPARE(first.exitCode(), 0);
        // The folder is free again.
        QProcess third;
        start(third, "exit");
        QVERIFY(third.waitForFinished(generousWaitMs));
        QCOMPARE(third.exitCode(), 0);
    }

    void theServicesLogIsPrivate()
    {
        // A log left by an earlier run, readable by others.
        const QString demo = m_dir->filePath("demo");
        QVERIFY(QDir().mkpath(demo));
        const QString log = QDir(demo).filePath("quillmere-sim.log");
        QFile old(log);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("ready\n");
        old.close();
        QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                   QFile::ReadOther));

        QProcess run;
        start(run, "exit");
        QVERIFY(run.waitForFinished(generousWaitMs));
        QCOMPARE(run.exitCode(), 0);
        // In Qt's permission flags 0x0070 is the group and 0x0007 are the others. The old log,
        // made readable to both, would give 0x0044 here.
        QCOMPARE(QFileInfo(log).permissions() & 0x0077, 0);
        // Had the run appended to the old log, there would be two ready lines.
        QCOMPARE(readFile(log), QByteArray("ready\n"));
    }

    // The whole of ./dev run, its package check and build standing in too.
    void aSecondRunIsRefusedBeforeItSaysOrBuildsAnything()
    {
        for (const auto& [stand, path] :
             {std::pair{"console", "build/release/operator_console/operator_console_desktop_app/"
                                   "operator_console_app/quillmere-console"},
              std::pair{"service", "build/release/tools/quillmere_sim/quillmere-sim"}}) {
            const QString target = m_dir->filePath(path);
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
            QVERIFY(QFile::copy(m_dir->filePath(stand), target));
        }
        // These definitions run after the sourced ones and so replace the real package check and
        // build with a line of output each.
        const QString script = "ensure_packages() { echo checking packages; }\n"
                               "build() { echo building \"$1\"; }\n"
                               "root=$STAND_IN\n"
                               "cd \"$root\"\n"
                               "run_command\n";
        QProcess first;
        startScript(first, "wait", script);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_dir->filePath("console-started")),
                                 generousWaitMs);

        QProcess second;
        startScript(second, "exit", script);
        QVERIFY(second.waitForFinished(generousWaitMs));
        QCOMPARE(second.exitCode(), 1);
        // Compared whole: a "checking packages" or "building release" line before the refusal
        // would fail it.
        QCOMPARE(second.readAll(), "Another ./dev run is using " +
                                       QFile::encodeName(m_dir->filePath("build/demo")) +
                                       "; end it first.\n");

        QFile(m_dir->filePath("stop")).open(QIODevice::WriteOnly);
        QVERIFY(first.waitForFinished(generousWaitMs));
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(first.readAll().startsWith("checking packages\nbuilding release\n"));
    }

private:
    // run_demo of the repository's ./dev, on the folder demo/ of the test's folder.
    void start(QProcess& run, const QString& consoleMode)
    {
        // "$@" holds the three paths startScript passes: console, service and demo folder, in that
        // order.
        startScript(run, consoleMode, "run_demo \"$@\"");
        QVERIFY(run.waitForStarted(generousWaitMs));
    }

    // The script runs after the functions of the repository's ./dev.
    void startScript(QProcess& run, const QString& consoleMode, const QString& script)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAND_IN", m_dir->path());
        environment.insert("CONSOLE_MODE", consoleMode);
        run.setProcessEnvironment(environment);
        // Merged, so that readAll returns messages from standard error as well as standard output.
        run.setProcessChannelMode(QProcess::MergedChannels);
        const QString dev = qEnvironmentVariable("QM_TEST_SOURCE_DIR") + "/../../../dev";
        // With bash -c the first argument after the script becomes $0, here the path of dev, and
        // the rest become $1 to $3. The sed prints just the blocks from a line such as "build() {"
        // to the next "}" in the first column, so the functions get defined without running the
        // script's top-level commands. A function written in another layout would not be picked
        // up.
        run.start("bash", {"-c",
                           "set -euo pipefail\n"
                           "source <(sed -n '/^[a-z_]*() {$/,/^}$/p' \"$0\")\n" +
                               script,
                           dev, m_dir->filePath("console"), m_dir->filePath("service"),
                           m_dir->filePath("demo")});
        QVERIFY(run.waitForStarted(generousWaitMs));
    }

    // Also the STAND_IN folder of the scripts, where their markers go; replaced by init and
    // removed by cleanup around each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestDevRun)
#include "tst_dev_run.moc"
