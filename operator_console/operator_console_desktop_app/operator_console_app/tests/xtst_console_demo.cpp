#include "application_logger_config.h"
#include "generous_wait.h"
#include "loopback_live_update.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace console_demo_test {

// A whole start of the console, up to its first window or its login: under the
// sanitizers some ten seconds of one core's work, which a loaded machine
// stretches well past the bound for a single event.
const int consoleStartWaitMs = 2 * generousWaitMs;

QString consoleProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quillmere-console");
}

QString simulatorProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../../../tools/quillmere_sim/quillmere-sim"));
}

// The test's own home: never the account's, and the console's runtime folder
// (its one-instance lock) private to this run.
QProcessEnvironment consoleEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

bool waitForOutput(QProcess* process, const QByteArray& text, int timeoutMs, QByteArray* seen)
{
    return QTest::qWaitFor(
               [&] {
                   *seen += process->readAll();
                   return seen->contains(text) || process->state() == QProcess::NotRunning;
               },
               timeoutMs) &&
           seen->contains(text);
}

QString settingsPath(const QString& home)
{
    return home + QStringLiteral("/config/Quillmere/QuillmereConsole.conf");
}

void storeProfile(const QString& home, const QString& name, bool autostart)
{
    QSettings settings(settingsPath(home), QSettings::IniFormat);
    const QString group = QStringLiteral("profile/") + name;
    settings.setValue(group + QStringLiteral("/general/m_bAutostart"), autostart);
    settings.setValue(group + QStringLiteral("/general/m_bAutologin"), false);
    settings.setValue(group + QStringLiteral("/isActive"), false);
}

// What the console has stored. Qt keeps a settings file once read and reads
// it again only when its size or its time to the millisecond has changed, so
// two writes of the console within one millisecond, of one size, went unseen:
// a copy under a name of its own is read afresh.
QVariant storedValueIn(const QString& path, const QString& key)
{
    const QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("settings.conf"));
    if (!copyFolder.isValid() || !QFile::copy(path, copy)) {
        qWarning() << "Cannot copy the settings" << path << "to" << copy;
        return {};
    }
    return QSettings(copy, QSettings::IniFormat).value(key);
}

QVariant storedValue(const QString& home, const QString& key)
{
    return storedValueIn(settingsPath(home), key);
}

// Started with "--diagnostics", the console then sends its live-update checks
// to `server`; the overrides already stored are kept.
void storeLoopbackLiveUpdate(const QString& path, const FakeHttpServer& server)
{
    QSettings settings(path, QSettings::IniFormat);
    const QString group = QStringLiteral("common_configs/diagnostics/");
    const QString stored =
        settings.value(group + QStringLiteral("m_testCaseConfigData")).toString();
    settings.setValue(group + QStringLiteral("m_applyTestCaseConfig"), true);
    settings.setValue(group + QStringLiteral("m_testCaseConfigData"),
                      QString(stored + QLatin1Char('\n') + loopbackLiveUpdateOverride(server)));
}

// The console's log on its standard error, at debug level: a start that
// stalls then shows in the test's output where it stopped.
void storeLogOnStandardError(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("common_configs/diagnostics/m_applicationLoggerConfig"),
                      ApplicationLoggerConfig(true, false, LogSeverity::Debug,
                                              ApplicationLoggerConfig::MinLogFileSize, 10, false,
                                              QString(), QString())
                          .toHexEncoded());
}

// Qt writes a settings file anew and renames it over the old one: a new
// change time to the nanosecond is a new write (an inode number may come
// back). Empty when the file cannot be read.
QByteArray writeStampOf(const QString& path)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(qulonglong(status.st_ino)) + ' ' +
           QByteArray::number(qlonglong(status.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(status.st_ctim.tv_nsec));
}

bool isStoredTrue(const QString& home, const QString& key)
{
    return storedValue(home, key).toString().compare(QLatin1String("true"), Qt::CaseInsensitive) ==
           0;
}

} // namespace console_demo_test

using namespace console_demo_test;

class ConsoleDemoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_liveUpdateFeed.listen()); }

    void versionAndUnknownOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("QuillmereConsole ");
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0
                            << QStringLiteral("QuillmereConsole ");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--no-such-option")} << 1
                                        << QStringLiteral("Unknown option 'no-such-option'");
    }
    void versionAndUnknownOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QTemporaryDir home;
        QProcess console;
        console.setProcessEnvironment(consoleEnvironment(home.path()));
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(consoleProgram(), arguments);
        QVERIFY2(console.waitForFinished(generousWaitMs), "the console ends by itself");
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(console.readAll());
        QVERIFY2(printed.contains(output), qPrintable(printed));
        if (exitCode == 0)
            QVERIFY2(QRegularExpression(QStringLiteral("QuillmereConsole \\d+\\.\\d+"))
                         .match(printed)
                         .hasMatch(),
                     qPrintable(printed));
    }

    void profilesOpenAtStart_data()
    {
        QTest::addColumn<bool>("firstAutostart");
        QTest::addColumn<bool>("twoProfiles");
        QTest::newRow("a lone profile without autostart") << false << false;
        QTest::newRow("of two, only the second with autostart") << false << true;
    }
    void profilesOpenAtStart()
    {
        QFETCH(bool, firstAutostart);
        QFETCH(bool, twoProfiles);
        QTemporaryDir home;
        storeProfile(home.path(), QStringLiteral("First"), firstAutostart);
        if (twoProfiles)
            storeProfile(home.path(), QStringLiteral("Second"), true);
        storeLoopbackLiveUpdate(settingsPath(home.path()), m_liveUpdateFeed);
        QProcess console;
        console.setProcessEnvironment(consoleEnvironment(home.path()));
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(consoleProgram(),
                      {QStringLiteral("--autostart"), QStringLiteral("--diagnostics")});
        const QString opened = twoProfiles ? QStringLiteral("Second") : QStringLiteral("First");
        const bool started = QTest::qWaitFor(
            [&] {
                const QString group = QStringLiteral("profile/") + opened;
                return isStoredTrue(home.path(), group + QStringLiteral("/isActive")) &&
                       isStoredTrue(home.path(), group + QStringLiteral("/general/m_bAutostart"));
            },
            consoleStartWaitMs);
        const QByteArray output = console.readAll();
        console.terminate();
        console.waitForFinished(generousWaitMs);
        QVERIFY2(started, output.right(3000).constData());
        if (twoProfiles) {
            QVERIFY(!isStoredTrue(home.path(), QStringLiteral("profile/First/isActive")));
            QVERIFY(
                !isStoredTrue(home.path(), QStringLiteral("profile/First/general/m_bAutostart")));
        }
    }

    void secondStartEndsAtOnce()
    {
        QTemporaryDir home;
        storeProfile(home.path(), QStringLiteral("First"), true);
        storeLoopbackLiveUpdate(settingsPath(home.path()), m_liveUpdateFeed);
        QProcess first;
        first.setProcessEnvironment(consoleEnvironment(home.path()));
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(consoleProgram(), {QStringLiteral("--diagnostics")});
        const bool started = QTest::qWaitFor(
            [&] { return isStoredTrue(home.path(), QStringLiteral("profile/First/isActive")); },
            consoleStartWaitMs);
        QVERIFY2(started, first.readAll().right(3000).constData());

        QProcess second;
        second.setProcessEnvironment(consoleEnvironment(home.path()));
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(consoleProgram(), {QStringLiteral("--diagnostics")});
        QVERIFY2(second.waitForFinished(generousWaitMs), "the second start ends by itself");
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        first.waitForFinished(generousWaitMs);
    }

    // After a crash the profile is still stored as active: starting it again
    // writes nothing before the first frame (each write of the settings is a
    // few milliseconds of waiting for the disk).
    void startAfterACrashWritesNoSettingsBeforeItsFirstFrame()
    {
        QTemporaryDir home;
        const QString settings = settingsPath(home.path());
        storeProfile(home.path(), QStringLiteral("First"), true);
        storeLoopbackLiveUpdate(settings, m_liveUpdateFeed);
        storeLogOnStandardError(settings);
        const QByteArray firstFrame = "The main window shows its first frame";
        const QString windowPlaceKey =
            QStringLiteral("profile/First/UiPrefs/MainWindowImpl/geometry");
        for (const bool crashed : {false, true}) {
            const QByteArray before = writeStampOf(settings);
            QProcess console;
            console.setProcessEnvironment(consoleEnvironment(home.path()));
            console.setProcessChannelMode(QProcess::MergedChannels);
            console.start(consoleProgram(), {QStringLiteral("--diagnostics")});
            QByteArray output;
            const bool shown = waitForOutput(&console, firstFrame, consoleStartWaitMs, &output);
            const QByteArray atFirstFrame = writeStampOf(settings);
            const bool active = isStoredTrue(home.path(), QStringLiteral("profile/First/isActive"));
            // The window's place is stored half a second after it shows; the
            // crash comes after that, so the next start has it unchanged.
            const bool placeStored =
                crashed ||
                QTest::qWaitFor([&] { return storedValue(home.path(), windowPlaceKey).isValid(); },
                                consoleStartWaitMs);
            console.kill();
            console.waitForFinished(generousWaitMs);
            QVERIFY2(shown, output.right(3000).constData());
            QVERIFY(active);
            QVERIFY(placeStored);
            QVERIFY(!before.isEmpty());
            if (crashed)
                QCOMPARE(atFirstFrame, before);
        }
    }

    // What ./dev run does: the simulated service prepares the demo settings,
    // the console starts on them with --diagnostics and logs in by itself.
    void demoLogsInByItself()
    {
        QTemporaryDir home;
        const QString demo = home.filePath(QStringLiteral("demo"));
        QProcess simulator;
        QVERIFY(prepareDemo(&simulator, home.path(), demo));

        // The test follows the connection's states in its log.
        storeLogOnStandardError(demoSettingsPath(demo));

        QProcess console;
        startDemoConsole(&console, home.path(), demo);
        QByteArray consoleOutput;
        const bool loggedIn =
            waitForOutput(&console, "to LoggedIn", consoleStartWaitMs, &consoleOutput);
        if (loggedIn) {
            // The picture once the screen has settled: the day's rooms and
            // visitors arrive right after the login.
            QImage last;
            QImage shot;
            // A screen still changing after that is pictured as it is.
            (void)QTest::qWaitFor(
                [&] {
                    last = shot;
                    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                    return shot == last;
                },
                generousWaitMs);
            shot.save(QStringLiteral("console_demo.png"));
        }
        console.terminate();
        console.waitForFinished(generousWaitMs);
        simulator.closeWriteChannel();
        simulator.waitForFinished(generousWaitMs);
        QVERIFY2(loggedIn, consoleOutput.right(4000).constData());
    }

    // As ./dev run starts it, on the demo's settings alone: whenever the
    // console says log files are written, they hold the session's lines.
    void demoLogFilesAgreeWithWhatTheConsoleSays()
    {
        QTemporaryDir home;
        const QString demo = home.filePath(QStringLiteral("demo"));
        QProcess simulator;
        QVERIFY(prepareDemo(&simulator, home.path(), demo));

        // Set again when its window opens, after the logger is configured.
        const QString activeKey = QStringLiteral("profile/Demo/isActive");
        QSettings(demoSettingsPath(demo), QSettings::IniFormat).setValue(activeKey, false);
        QProcess console;
        startDemoConsole(&console, home.path(), demo);
        const bool opened = QTest::qWaitFor(
            [&] {
                return storedValueIn(demoSettingsPath(demo), activeKey)
                           .toString()
                           .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            },
            consoleStartWaitMs);
        console.terminate();
        console.waitForFinished(generousWaitMs);
        const QString printed = QString::fromUtf8(console.readAll());
        simulator.closeWriteChannel();
        simulator.waitForFinished(generousWaitMs);
        QVERIFY2(opened, qPrintable(printed.right(3000)));

        const QString notice = QStringLiteral("Logs write to a log files are: ");
        QVERIFY2(printed.contains(notice), qPrintable(printed.right(3000)));
        const bool saysWritten = printed.section(notice, -1).startsWith(QLatin1String("ENABLED"));
        QByteArray written;
        QDirIterator logs(home.filePath(QStringLiteral("data")), {QStringLiteral("*.log")},
                          QDir::Files, QDirIterator::Subdirectories);
        while (logs.hasNext()) {
            const QFileInfo file(logs.next());
            QFile content(file.absoluteFilePath());
            if (file.dir().dirName() == QLatin1String("logs") && content.open(QIODevice::ReadOnly))
                written += content.readAll();
        }
        QVERIFY2(saysWritten == !written.isEmpty(), qPrintable(printed.right(3000)));
    }

private:
    // The simulated service writes the demo's settings into `demo` and serves.
    bool prepareDemo(QProcess* simulator, const QString& home, const QString& demo)
    {
        simulator->setProcessEnvironment(consoleEnvironment(home));
        simulator->start(simulatorProgram(),
                         {QStringLiteral("prepare"), QStringLiteral("--folder"), demo});
        QByteArray simulatorOutput;
        if (!waitForOutput(simulator, "\nready", 60000, &simulatorOutput)) {
            qWarning().noquote() << simulatorOutput;
            return false;
        }
        if (!QFile::exists(demoSettingsPath(demo)))
            return false;
        storeLoopbackLiveUpdate(demoSettingsPath(demo), m_liveUpdateFeed);
        return true;
    }

    // As ./dev run starts it, output and errors read together.
    static void startDemoConsole(QProcess* console, const QString& home, const QString& demo)
    {
        QProcessEnvironment env = consoleEnvironment(home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), demo + QStringLiteral("/config"));
        console->setProcessEnvironment(env);
        console->setProcessChannelMode(QProcess::MergedChannels);
        console->start(consoleProgram(), {QStringLiteral("--diagnostics")});
    }

    static QString demoSettingsPath(const QString& demo)
    {
        return demo + QStringLiteral("/config/Quillmere/QuillmereConsole.conf");
    }

    FakeHttpServer m_liveUpdateFeed;
};

QTEST_MAIN(ConsoleDemoTest)
#include "xtst_console_demo.moc"
