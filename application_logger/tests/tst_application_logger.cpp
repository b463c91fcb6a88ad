/*
 * Tests the logger through its single shared instance, so init() gives each run a fixed time, a
 * folder named after the test function and a fresh configuration. Most tests log inside
 * accepted(), which collects the records the logger emits, and compare them with the files, the
 * history or the crash reports. What needs a whole process, such as a fatal message or the first
 * configuration, runs this same executable again as a child; main() picks the child's role from an
 * environment variable before any test starts.
 */
#include "application_logger.h"
#include "environment_override.h"
#include "generous_wait.h"
#include "impl/application_logger_impl.h"
#include "impl/log_files.h"
#include "manual_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRecursiveMutex>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

// QtDebugMsg is the lowest type the category lets through, so its warnings reach the logger as
// well as its critical messages.
Q_LOGGING_CATEGORY(crashCategory, "crash", QtDebugMsg)

namespace {

// Set only in the environment of a child process; without it, main() runs the tests.
const char* const ChildModeVariable = "QM_LOGGER_TEST_CHILD";

void setNames()
{
    // These names also form part of the application data path that Qt reports. Parent and child
    // both set them, so they agree on the crash report folder.
    QCoreApplication::setOrganizationName("Quillmere Test");
    QCoreApplication::setApplicationName("logger-test");
    QCoreApplication::setApplicationVersion("7.2.3");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker makes a file that cannot be opened differ from an empty one in a failed
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray allLogFiles()
{
    QByteArray all;
    for (const QFileInfo& info : ApplicationLogger::instance()->logFilePaths())
        all += readAll(info.absoluteFilePath());
    return all;
}

} // namespace

class ApplicationLoggerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    QString m_logsDir;
    ManualClock m_clock;

    // The usual configuration: console output off, file output on, logs in this test's own folder.
    // Tests vary the severity and the filter.
    ApplicationLoggerConfig config(LogSeverity severity = LogSeverity::Debug,
                                   bool filterEnabled = false, const QString& filter = {}) const
    {
        return ApplicationLoggerConfig(false, true, severity, 1024 * 1024, 1024, filterEnabled,
                                       filter, m_logsDir);
    }

    // The records the logger accepts while `log` runs.
    QList<LogEvent> accepted(const std::function<void()>& log)
    {
        QList<LogEvent> events;
        // A direct connection runs the lambda inside the logging call, so the list is complete
        // when log() returns. It appends without a lock, so `log` must write from one thread only.
        const QMetaObject::Connection connection = connect(
            ApplicationLogger::instance(), &ApplicationLogger::logEvent, this,
            [&](const LogEvent& event) { events.append(event); }, Qt::DirectConnection);
        log();
        // The lambda refers to the local list, so the connection must not outlive this call.
        disconnect(connection);
        return events;
    }

    QStringList crashReportNames() const
    {
        QStringList names;
        for (const QFileInfo& info : ApplicationLogger::instance()->crashReportFilePaths())
            names << info.fileName();
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        ApplicationLogger::instance();
    }

    void init()
    {
        // Crash report names and timestamps are checked against this exact moment.
        m_clock.setUtc(QDateTime(QDate(2025, 4, 4), QTime(12, 34, 56), Qt::UTC));
        // QTest calls init() for each data row as well, and the rows of one test share this
        // folder.
        m_logsDir = m_temp.path() + "/" + QTest::currentTestFunction();
        // The lock is held to the end of init(), so a thread that needs this mutex cannot get in
        // between closing the old file and setting the new configuration.
        QMutexLocker locker(&application_logger_impl::loggerMutex());
        // A changed configuration alone can leave the open file in use, as
        // switchingFileOutputOffKeepsTheFileOpen shows, so it is closed explicitly.
        application_logger_impl::closeLogFile();
        ApplicationLogger::instance()->setConfig(config());
    }

    void severityThreshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QStringList>("expected");
        // A record passes when its value is not above the threshold: with Info, 3, a warning, 2,
        // is kept and a debug message, 4, is dropped.
        QTest::newRow("info") << int(LogSeverity::Info)
                              << QStringList{"critical", "warning", "info"};
        QTest::newRow("critical") << int(LogSeverity::Critical) << QStringList{"critical"};
        // Nothing is expected here because the test sends no fatal message, which would end the
        // process.
        QTest::newRow("fatal") << int(LogSeverity::Fatal) << QStringList{};
        QTest::newRow("debug") << int(LogSeverity::Debug)
                               << QStringList{"critical", "warning", "info", "debug"};
    }
    void severityThreshold()
    {
        QFETCH(int, threshold);
        QFETCH(QStringList, expected);
        // Set before collecting starts; otherwise the logger's own lines about the new
        // configuration would be among the events.
        ApplicationLogger::instance()->setConfig(config(LogSeverity::fromInt(threshold)));
        const QList<LogEvent> events = accepted([] {
            qCritical("critical");
            qWarning("warning");
            qInfo("info");
            qDebug("debug");
        });
        QStringList texts;
        for (const LogEvent& event : events)
            texts << event.text();
        QCOMPARE(texts, expected);
    }

    void filterOnTheShortFunctionName_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // "Bar" must match from the first character of the name, so "FooBar::send" is left out.
        QTest::newRow("class") << "Bar" << QStringList{"Bar::send"};
        QTest::newRow("leading star") << "*Bar::send" << QStringList{"Bar::send", "FooBar::send"};
        // One matching line is enough. The expected names follow the order of logging, not the
        // order of the patterns.
        QTest::newRow("two lines") << "Foo\nBar::" << QStringList{"Bar::send", "FooBar::send"};
        // An active filter without a single pattern keeps nothing, rather than everything.
        QTest::newRow("no patterns") << "\r\n# nothing\n\n" << QStringList{};
    }
    void filterOnTheShortFunctionName()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        const QList<LogEvent> events = accepted([&] {
            // Set inside the collected part on purpose, so the logger's own announcements pass
            // through the new filter too.
            ApplicationLogger::instance()->setConfig(config(LogSeverity::Debug, true, filter));
            // Building the QMessageLogger by hand supplies a chosen signature; the macros would
            // report this test function.
            QMessageLogger("bar.cpp", 10, "void Bar::send(int)").critical("from Bar");
            QMessageLogger("foobar.cpp", 20, "bool FooBar::send()").critical("from FooBar");
        });
        QStringList names;
        for (const LogEvent& event : events)
            names << event.shortFunctionName();
        // The logger's own messages have no function name: no pattern keeps them.
        QCOMPARE(names, expected);
    }

    void acceptedLinesReachEveryOutput()
    {
        const QList<LogEvent> events =
            accepted([] { qWarning() << QString("two\nlines [pre]kept[/pre]"); });
        QCOMPARE(events.size(), 1);
        // The debug stream adds the quotes and writes the line feed as a backslash and "n";
        // LogEvent turns that back into CR LF.
        QCOMPARE(events[0].text(), QStringLiteral("\"two\r\nlines [pre]kept[/pre]\""));
        QCOMPARE(events[0].category(), QStringLiteral("default"));
        // Qt fills in the function only in debug builds or with QT_MESSAGELOGCONTEXT defined, so
        // this check depends on the build.
        QVERIFY(events[0].functionSignature().contains("acceptedLinesReachEveryOutput"));
        // logLine() has no line end; the file and the history are expected to add CR LF.
        const QByteArray line = events[0].logLine() + "\r\n";
        // The message comes from a lambda, but the signature is cut at its first parameter list,
        // that of the enclosing function, so the lambda does not show in the name.
        QVERIFY(line.contains("WARNING ApplicationLoggerTest::acceptedLinesReachEveryOutput:"));
        QVERIFY(line.endsWith(" - \"two\\r\\nlines kept\"\r\n"));
        QVERIFY(allLogFiles().endsWith(line));
        QVERIFY(ApplicationLogger::instance()
                    ->recentLogText(1024 * 1024)
                    .endsWith(QString::fromUtf8(line)));
        QCOMPARE(ApplicationLogger::instance()->logFilePaths().size(), 1);
        QCOMPARE(ApplicationLogger::instance()->logsDirPath().absolutePath(), m_logsDir);
    }

    void setConfigAnnouncesItsFolders()
    {
        const QString crashDir =
            ApplicationLogger::instance()->crashReportsDirPath().absolutePath();
        QCOMPARE(crashDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                               "/crash_reports");
        // Info differs from the Debug that init() has set, so this counts as a change.
        ApplicationLoggerConfig changed = config(LogSeverity::Info);
        const QList<LogEvent> events =
            accepted([&] { ApplicationLogger::instance()->setConfig(changed); });
        QStringList lines;
        for (const LogEvent& event : events) {
            // Cuts off the time: "hh:mm:ss:zzz" has 12 characters and a blank follows.
            lines << QString::fromUtf8(event.logLine()).mid(13);
            QCOMPARE(event.category(), QStringLiteral("default"));
        }
        // The logger's own messages carry no function and no line number, hence the bare ":0".
        QCOMPARE(lines, QStringList({"INFO :0 - Logs write to a log files are: ENABLED",
                                     "INFO :0 - Current Logs directory: " + m_logsDir,
                                     "INFO :0 - Current Crash Reports directory: " + crashDir}));

        // Equal but for the null flag: nothing happens.
        changed.m_isNull = true;
        // The flag takes no part in the comparison, and the stored configuration must not pick it
        // up either.
        QVERIFY(accepted([&] { ApplicationLogger::instance()->setConfig(changed); }).isEmpty());
        QVERIFY(!ApplicationLogger::instance()->config().m_isNull);

        changed = ApplicationLoggerConfig(false, false, LogSeverity::Info, 0, 0, false, {}, {});
        const QList<LogEvent> off =
            accepted([&] { ApplicationLogger::instance()->setConfig(changed); });
        // With file output off the logs directory is not announced, which leaves two lines instead
        // of three.
        QCOMPARE(off.size(), 2);
        QVERIFY(off[0].text().endsWith("DISABLED"));
    }

    void switchingFileOutputOffKeepsTheFileOpen()
    {
        qCritical("one");
        // constFirst() needs a non-empty list, so one line is logged before the files are asked
        // for.
        const QStringList files{
            ApplicationLogger::instance()->logFilePaths().constFirst().fileName()};
        ApplicationLoggerConfig off = config();
        off.m_writeToLogFile = false;
        ApplicationLogger::instance()->setConfig(off);
        qCritical("two");
        // Time moves on by five seconds before files are switched on again, yet the list of names
        // must stay the same.
        m_clock.advance(5000);
        ApplicationLogger::instance()->setConfig(config());
        qCritical("three");

        QStringList names;
        for (const QFileInfo& info : ApplicationLogger::instance()->logFilePaths())
            names << info.fileName();
        QCOMPARE(names, files);
        const QByteArray text = allLogFiles();
        QVERIFY(text.contains(" - one\r\n"));
        // The file stays open while output is off, but nothing logged in between may reach it.
        QVERIFY(!text.contains(" - two\r\n"));
        QVERIFY(text.contains(" - three\r\n"));
    }

    // The open file's last lines say why it ends.
    void turningFilesOffIsTheOpenFilesLastWord()
    {
        qCritical("one");
        ApplicationLoggerConfig off = config();
        off.m_writeToLogFile = false;
        ApplicationLogger::instance()->setConfig(off);
        qCritical("two");
        // Read after "two" was logged, so the check on the ending below also proves that nothing
        // followed the announcement.
        const QByteArray text = allLogFiles();
        QVERIFY(text.contains(" - one\r\n"));
        const QByteArray crashDir =
            ApplicationLogger::instance()->crashReportsDirPath().absolutePath().toUtf8();
        QVERIFY(
            text.endsWith(QByteArray(" - Current Crash Reports directory: " + crashDir + "\r\n")));
        QVERIFY(text.contains(" - Logs write to a log files are: DISABLED\r\n"));
        QVERIFY(!text.contains(" - two\r\n"));
    }

    void noFolderForLogFilesIsReportedOnce()
    {
        // Files where the folders should be: no folder can be made below them.
        const QString blocker = m_temp.path() + "/blocker";
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Both overrides live until the end of the test. They block the data folder and the
        // temporary folder as well, so no fallback is left either.
        const EnvironmentOverride dataHome("XDG_DATA_HOME", QFile::encodeName(blocker + "/data"));
        const EnvironmentOverride tmpDir("TMPDIR", QFile::encodeName(blocker + "/tmp"));
        // Worked out only after the overrides are in place, so it names the same blocked folder
        // that the logger tries.
        const QString offLine =
            "CRITICAL :0 - Cannot create a logs directory, log files are off: " +
            application_logger_impl::defaultLogsDirPath();
        const QList<LogEvent> events = accepted([&] {
            {
                // The inner block releases the mutex before setConfig. The file from init() has to
                // be closed, or it could simply stay in use and no folder would be needed.
                QMutexLocker locker(&application_logger_impl::loggerMutex());
                application_logger_impl::closeLogFile();
            }
            ApplicationLogger::instance()->setConfig(ApplicationLoggerConfig(
                false, true, LogSeverity::Debug, 1024 * 1024, 1024, false, {}, blocker + "/logs"));
            qCritical("first");
            qCritical("second");
        });
        QStringList lines;
        for (const LogEvent& event : events)
            lines << QString::fromUtf8(event.logLine()).mid(13);
        // Two more records follow the failure, and neither may repeat the complaint.
        QCOMPARE(lines.count(offLine), 1);
        // Losing the files must not stop the records themselves from being accepted.
        QVERIFY(lines.last().endsWith(" - second"));
        QVERIFY(ApplicationLogger::instance()->logFilePaths().isEmpty());
    }

    void historyKeepsTheNewestMebibyte()
    {
        ApplicationLogger* logger = ApplicationLogger::instance();
        // Short markers: searching for long runs of one letter is slow.
        qInfo().noquote() << "huge" + QString(1024 * 1024, u'h');
        // This line alone is longer than the whole history, so it is left out there, while the
        // file still receives it.
        QVERIFY(!logger->recentLogText(4 * 1024 * 1024).contains(" - huge"));
        QVERIFY(allLogFiles().contains(" - huge"));

        // Twelve lines of 100 KiB make 1200 KiB, more than the 1024 KiB kept. At most ten whole
        // lines fit, so the first must be gone and over 900 KiB must remain.
        const QString chunk(100 * 1024, u'c');
        for (int i = 0; i < 12; ++i)
            qInfo().noquote() << QString("chunk-%1 ").arg(i) + chunk;
        const QString history = logger->recentLogText(4 * 1024 * 1024);
        QVERIFY(history.size() <= 1024 * 1024);
        QVERIFY(history.size() > 900 * 1024);
        QVERIFY(history.contains(" - chunk-11 "));
        QVERIFY(!history.contains(" - chunk-0 "));
        // The oldest bytes first, however short the request.
        QCOMPARE(logger->recentLogText(10), history.left(10));
        QCOMPARE(logger->recentLogText(0), QString());
    }

    void crashCategoryWritesAReportEvenWhenFilteredOut()
    {
        ApplicationLogger* logger = ApplicationLogger::instance();
        // Crash reports lie in the application data folder, not in this test's temporary one, so
        // leftovers have to go first.
        logger->removeCrashReports();
        logger->setConfig(config(LogSeverity::Debug, true, "Nothing::matches"));
        const QString report = "Crash in \"main\"\nStack:\n  #0 Bar::send";
        const QList<LogEvent> events = accepted([&] {
            // noquote() keeps the quotes and line feeds of the report as they are, so the file can
            // be compared with the same string.
            qCCritical(crashCategory).noquote().nospace() << report;
            qCCritical(crashCategory).noquote().nospace() << "second";
        });
        // The filter drops both records, yet both reports below must exist.
        QVERIFY(events.isEmpty());
        // The clock stands still, so both reports get the same time and the second name is told
        // apart by "-1".
        QCOMPARE(crashReportNames(),
                 QStringList({"crash-04-04-2025-12-34-56.log", "crash-04-04-2025-12-34-56-1.log"}));
        const QString path = logger->crashReportFilePaths().first().absoluteFilePath();
        QCOMPARE(QString::fromUtf8(readAll(path)),
                 "Please, send this crash report to application manufacturer.\r\n\r\n"
                 "Timestamp: Fri Apr 4 12:34:56 2025 GMT\r\n"
                 "Application: logger-test\r\n"
                 "Version: 7.2.3\r\n"
                 "Platform: " +
                     QSysInfo::prettyProductName() + "\r\n\r\n" + report);
        // The mask 0x7077 covers the owner, group and other bits and leaves out Qt's separate bits
        // for the current user. Only the owner may read and write.
        QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        // The plain name is returned although that file exists by now; the "-1" seen above is not
        // part of this result.
        QCOMPARE(logger->newCrashReportFileName(), QStringLiteral("crash-04-04-2025-12-34-56.log"));

        // Other categories and severities are ordinary records.
        logger->setConfig(config());
        const QList<LogEvent> ordinary = accepted([] {
            qCWarning(crashCategory) << "only a warning";
            qCritical() << "not the crash category";
            qCCritical(crashCategory).noquote() << "third";
        });
        // Three messages give four records, because writing the report logs a line of its own.
        QCOMPARE(ordinary.size(), 4);
        // The report is written, and announced, before its record is handled.
        QCOMPARE(ordinary[2].text(), "Wrote new Crash Report by path: " +
                                         logger->crashReportFilePaths().last().absoluteFilePath());
        QCOMPARE(ordinary[3].text(), QStringLiteral("third"));
        QCOMPARE(crashReportNames().size(), 3);
        logger->removeCrashReports();
        QCOMPARE(crashReportNames(), QStringList());
    }

    void manyThreadsLoseNoLine()
    {
        constexpr int Threads = 8;
        constexpr int LinesPerThread = 10000;
        // The slot runs directly in each worker thread, so the counter has to be atomic.
        std::atomic<int> emitted{0};
        const QMetaObject::Connection connection = connect(
            ApplicationLogger::instance(), &ApplicationLogger::logEvent, this,
            [&](const LogEvent&) { ++emitted; }, Qt::DirectConnection);
        QList<QThread*> threads;
        for (int t = 0; t < Threads; ++t) {
            threads << QThread::create([t] {
                for (int i = 0; i < LinesPerThread; ++i)
                    qDebug("worker %d line %d", t, i);
            });
        }
        for (QThread* thread : threads)
            thread->start();
        // A thread still running here means a deadlock.
        for (QThread* thread : threads)
            QVERIFY(thread->wait(QDeadlineTimer(2 * generousWaitMs)));
        // A QThread must not be destroyed while it runs, so deletion waits until each one has
        // finished.
        qDeleteAll(threads);
        disconnect(connection);

        QCOMPARE(emitted.load(), Threads * LinesPerThread);
        const QByteArray all = allLogFiles();
        // The marker occurs once per line, so a lost, doubled or torn line would change the count
        // of 80000.
        QCOMPARE(all.count("worker "), Threads * LinesPerThread);
        for (int t = 0; t < Threads; ++t)
            QVERIFY(all.contains(
                QString("worker %1 line %2\r\n").arg(t).arg(LinesPerThread - 1).toUtf8()));
        // More than one file shows that the output moved on during the run, so the counts above
        // cover that change as well.
        QVERIFY(ApplicationLogger::instance()->logFilePaths().size() > 1);
    }

    // A program's first configuration replaces the built-in one, whose notice
    // reached standard error before any configuration: the last word there
    // on the log files is the one in force.
    void theLastWordOnLogFilesIsTheOneInForce_data()
    {
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("files");
        QTest::newRow("both off") << false << false;
        QTest::newRow("files only") << false << true;
        QTest::newRow("console only") << true << false;
        QTest::newRow("both on") << true << true;
    }
    void theLastWordOnLogFilesIsTheOneInForce()
    {
        QFETCH(bool, console);
        QFETCH(bool, files);
        QTemporaryDir dataHome;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The flags are written as 1 or 0, for example "configured 1 0" for console only, and
        // main() splits them at the blanks.
        environment.insert(ChildModeVariable, QString("configured %1 %2").arg(console).arg(files));
        // The child is given no logs folder, so its default one must fall inside this temporary
        // folder, where the search below finds it.
        environment.insert("XDG_DATA_HOME", dataHome.path());
        child.setProcessEnvironment(environment);
        // Merging the channels lets the notice be found whichever of the two it was printed to.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(childRunWaitMs));
        QCOMPARE(child.exitCode(), 0);
        const QString printed = QString::fromUtf8(child.readAll());
        // Section -1 is the text after the last notice. Eight characters hold "DISABLED" or
        // "ENABLED" and one more, hence startsWith. If the notice is missing, the check below
        // fails and shows the whole output.
        const QString said = printed.section("Logs write to a log files are: ", -1).left(8);
        QVERIFY2(said.startsWith("ENABLED") || said.startsWith("DISABLED"), qPrintable(printed));

        QByteArray written;
        QDirIterator logs(dataHome.path(), {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
        while (logs.hasNext())
            written += readAll(logs.next());
        // First the notice must agree with what was really written, then with the setting that was
        // asked for.
        QCOMPARE(written.contains(" - a line of the session\r\n"), said.startsWith("ENABLED"));
        QCOMPARE(said.startsWith("ENABLED"), files);
    }

    void fatalMessageEndsTheProcessWithExitCodeOne()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildModeVariable, "fatal");
        child.setProcessEnvironment(environment);
        // The child uses the same crash report folder, so clearing it here lets the last check
        // show that a fatal message writes no report.
        ApplicationLogger::instance()->removeCrashReports();
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(childRunWaitMs));
        // qFatal aborts by default, which would count as a crash; the logger is expected to exit
        // in an orderly way instead.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        const QByteArray errors = child.readAllStandardError();
        // "void fatalChild()" has a single name part, so no class stands before it in the line.
        QVERIFY2(errors.contains(" FATAL fatalChild:") && errors.contains(" - Cannot go on\r\n"),
                 errors.constData());
        QVERIFY(!child.readAllStandardOutput().contains("after the fatal message"));
        QCOMPARE(crashReportNames(), QStringList());
    }
};

static void fatalChild()
{
    ApplicationLogger::instance()->setConfig(
        ApplicationLoggerConfig(true, false, LogSeverity::Debug, 0, 0, false, {}, {}));
    // Must not return. The line after it runs only if the process survives, and main() would then
    // exit with 0 instead of 1.
    qFatal("Cannot go on");
    qInfo("after the fatal message");
}

// As the program starts: the logger is made, then the stored settings applied.
static void configuredChild(bool console, bool files)
{
    ApplicationLogger::instance()->setConfig(
        ApplicationLoggerConfig(console, files, LogSeverity::Debug, 0, 10, false, {}, {}));
    qInfo("a line of the session");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Comes before the logger is first used, in the tests and in both child roles.
    setNames();
    const QString childMode = qEnvironmentVariable(ChildModeVariable);
    if (childMode == "fatal") {
        fatalChild();
        return 0;
    }
    if (childMode.startsWith("configured ")) {
        // In "configured 1 0" section 1 is the console flag and section 2 the files flag.
        configuredChild(childMode.section(' ', 1, 1) == "1", childMode.section(' ', 2, 2) == "1");
        return 0;
    }
    ApplicationLoggerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_logger.moc"
