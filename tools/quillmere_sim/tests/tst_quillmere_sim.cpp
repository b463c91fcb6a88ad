/*
 * Runs quillmere-sim as a child process and judges it from outside: by its printed text, exit
 * code, files and permissions, and by its answers on loopback. Each test makes its own temporary
 * folder and process. Tests of a serving process go through startSim, which returns the text up to
 * "ready", and stopSim, which closes the input and returns the rest; proxyPort finds in the first
 * text where to connect. The login helpers then walk the console's path from dispatcher proxy to
 * chat server to polled answer. They change the process-wide application proxy, so whoever calls
 * chatServerBase must reset it afterwards.
 */
#include "args.h"
#include "config.h"
#include "diagnostics_config.h"
#include "fake_chat_server.h"
#include "general_config.h"
#include "generous_wait.h"
#include "impl/data_frame.h"
#include "impl/network_unit_string_encoder.h"
#include "login_config.h"
#include "network_proxy_config.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using chat_service_sim::FakeChatServer;

namespace {

// Mask of the bits a private file or folder must not have: permissions() & groupOrOther is 0 for
// mode 0700 or 0600 and non-zero as soon as one group or other bit is set.
const QFile::Permissions groupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Compared byte for byte with what the program prints, so a change of its wording has to be made
// here too.
const QByteArray inputClosedLine =
    "quillmere-sim: standard input closed, stopping. (It serves while its input stays open: run "
    "it in the foreground and end it with Ctrl-D.)\n";

// Looks beside the test binary, so the result does not depend on the working directory or on PATH.
QString simPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("quillmere-sim");
}

// Starts the program and waits for "ready"; returns what it printed by then.
QByteArray startSim(QProcess& sim, const QStringList& arguments)
{
    // Has to come before start(), which is when the mode takes effect. Errors and normal output
    // then arrive in one stream, and readAll() on the process returns both.
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(simPath(), arguments);
    // The empty result fails the callers' check for "ready", so a program that cannot be started
    // shows up there.
    if (!sim.waitForStarted(generousWaitMs))
        return QByteArray();
    QByteArray output;
    // readAll() hands out bytes once, so the pieces are collected in output; a "ready" split over
    // two reads is still found. Bytes that came along behind it stay in output and will not be
    // returned by stopSim.
    if (!QTest::qWaitFor([&] { return (output += sim.readAll()).contains("ready\n"); },
                         generousWaitMs))
        output += "(no ready line)";
    return output;
}

// Ends the program the way its users do, by closing its input.
QByteArray stopSim(QProcess& sim)
{
    // The child reads end of file on its standard input, which is its signal to stop.
    sim.closeWriteChannel();
    // A timeout, a crash and a non-zero exit code all give the same marker text in place of the
    // remaining output; callers search for that text or compare the whole result.
    if (!sim.waitForFinished(childRunWaitMs) || sim.exitStatus() != QProcess::NormalExit ||
        sim.exitCode() != 0)
        return "did not end well";
    // Just what was printed since the last read. To search the whole log, callers join it to what
    // startSim returned.
    return sim.readAll();
}

quint16 proxyPort(const QByteArray& output)
{
    return QRegularExpression("dispatcher proxy: 127\\.0\\.0\\.1:(\\d+)\\n")
        .match(QString::fromUtf8(output))
        .captured(1)
        .toUShort();
}

// The sections the console would read from the demo's settings.
struct DemoSettings
{
    // Names of all profiles found, so a test can also notice one too many.
    QStringList profileNames;
    // This and login keep their default values when there is no profile named "Demo".
    bool autostart = false;
    LoginConfig login;
    NetworkProxyConfig proxy;
    DiagnosticsConfig diagnostics;
};

// An unreadable file yields a marker text, which tells it apart from an empty one in a failed
// comparison.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Read as the console started with XDG_CONFIG_HOME set to the folder reads them.
DemoSettings readSettings(const QString& configFolder)
{
    // The environment belongs to the whole process and is inherited by children started later, so
    // the old value is put back on leaving the function.
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder));
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", userConfig); });
    // QSettings::setPath affects only QSettings objects created after it, so it must precede the
    // Config below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder);
    DemoSettings settings;
    // Made anew for each call and destroyed at its end, before the guard above restores the
    // environment. The profile pointers belong to this function's config and are not kept; the
    // returned struct holds values.
    const auto config = std::make_unique<Config>(nullptr);
    for (const Profile* profile : config->profiles())
        settings.profileNames.append(profile->profileName());
    if (const Profile* demo = config->findProfile(QStringLiteral("Demo"))) {
        settings.autostart = GeneralConfig::getFrom(demo).m_bAutostart;
        settings.login = LoginConfig::getFrom(demo);
    }
    settings.proxy = NetworkProxyConfig::getFrom(config.get());
    settings.diagnostics = DiagnosticsConfig::getFrom(config.get());
    return settings;
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data supplies the rows for the slot with the same name without that ending. The helpers
// at the end are plain private methods, so they are not taken for tests.
class TestQuillmereSim : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the other slots. On Unix, QSettings builds the path
    // Quillmere/QuillmereConsole.conf from these two names, the same path the prepare test expects
    // below its configuration folder.
    void initTestCase()
    {
        // The console's identity: its settings are read as the console reads them.
        QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
        QCoreApplication::setApplicationName(QStringLiteral("QuillmereConsole"));
    }

    // Follows one plain run from "ready" to its end: the proxy accepts a connection, the printed
    // sections name the dispatcher and the certificate file, and the files on disk are private.
    void servesUntilItsInputCloses()
    {
        // Declared before the process, so it is destroyed after it: when a check returns early,
        // the child is ended before its folder is removed.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        const QByteArray output = startSim(sim, {"--account", "acme", "--folder", dir.path()});
        QVERIFY2(output.contains("ready\n"), output.constData());

        QTcpSocket socket;
        // A bare connection shows that the proxy already listens once "ready" is printed; no
        // request is sent.
        socket.connectToHost(QStringLiteral("127.0.0.1"), proxyPort(output));
        QVERIFY(socket.waitForConnected(generousWaitMs));
        socket.close();
        QVERIFY(output.contains("[dispatchers]\ndispatcher-1.demo.quillmere.example\n"));
        const QString service = dir.filePath("service");
        const QString caFile = QDir(service).filePath("ca.crt");
        QVERIFY(output.contains(QByteArray("[certificates]\n" + caFile.toUtf8() + "\n")));
        // Plain mode leaves the console's settings alone.
        QVERIFY(!QFileInfo::exists(dir.filePath("config")));

        // The folder is private; the CA may vouch for this machine alone.
        QCOMPARE(QFileInfo(service).permissions() & groupOrOther, 0);
        // The private key is checked by itself, so that it stays closed even if the folder around
        // it were opened up.
        QCOMPARE(QFileInfo(QDir(service).filePath("server.key")).permissions() & groupOrOther, 0);
        // The list must hold exactly one certificate. QCOMPARE leaves the test otherwise, so ca[0]
        // below exists.
        const auto ca = QSslCertificate::fromPath(caFile);
        QCOMPARE(ca.size(), 1);
        bool constrained = false;
        for (const QSslCertificateExtension& extension : ca[0].extensions())
            constrained |= extension.oid() == QLatin1String("2.5.29.30") && extension.isCritical();
        QVERIFY(constrained);

        // Equality, not contains(): after "ready" the program may print this line and nothing
        // else, so the connection above must not have been logged.
        QCOMPARE(stopSim(sim), QByteArray(inputClosedLine));
    }

    // Started in the background, its input is /dev/null: it says why it ends.
    void saysWhyItStopsWhenItsInputIsEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        sim.setProcessChannelMode(QProcess::MergedChannels);
        // The null device gives end of file on the first read, so the program gets through its
        // start and then ends without stopSim.
        sim.setStandardInputFile(QProcess::nullDevice());
        sim.start(simPath(), {"--folder", dir.path()});
        QVERIFY(sim.waitForFinished(generousWaitMs));
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray output = sim.readAll();
        QVERIFY2(output.contains("ready\n"), output.constData());
        QVERIFY2(output.endsWith(inputClosedLine), output.constData());
    }

    // The bad value has to be the last argument of its row, since the test looks for
    // arguments.constLast() in the error. "option" is the option the message must blame, which
    // need not be the first one given.
    void refusesBadOptionValues_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("option");
        QTest::newRow("seed not a number") << QStringList{"--seed", "xyz"} << QByteArray("--seed");
        QTest::newRow("seed negative") << QStringList{"--seed", "-1"} << QByteArray("--seed");
        QTest::newRow("chat servers not a number")
            << QStringList{"--chat-servers", "abc"} << QByteArray("--chat-servers");
        QTest::newRow("no chat server")
            << QStringList{"--chat-servers", "0"} << QByteArray("--chat-servers");
        QTest::newRow("too many chat servers")
            << QStringList{"--chat-servers", "17"} << QByteArray("--chat-servers");
        QTest::newRow("negative minutes")
            << QStringList{"--minutes", "-3"} << QByteArray("--minutes");
        QTest::newRow("visitors with a unit")
            << QStringList{"--visitors", "10k"} << QByteArray("--visitors");
        QTest::newRow("negative rate")
            << QStringList{"--load", "--message-rate", "-5"} << QByteArray("--message-rate");
        QTest::newRow("prepare, rooms not a number")
            << QStringList{"prepare", "--load", "--rooms", "many"} << QByteArray("--rooms");
    }

    // For the row "--seed", "xyz" the error must start with "quillmere-sim: --seed wants " and
    // contain "xyz" in quotes. The channels stay separate here, so that standard output can be
    // shown to be empty.
    void refusesBadOptionValues()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, option);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A path that does not exist yet: if it exists after the run, the program wrote something
        // before it checked its options.
        const QString folder = dir.filePath("demo");
        QProcess sim;
        sim.start(simPath(), arguments + QStringList{"--folder", folder});
        QVERIFY(sim.waitForFinished(childRunWaitMs));
        QCOMPARE(sim.exitCode(), 2);
        const QByteArray error = sim.readAllStandardError();
        QVERIFY2(error.startsWith(QByteArray("quillmere-sim: " + option + " wants ")),
                 error.constData());
        QVERIFY2(error.contains(QByteArray('"' + arguments.constLast().toUtf8() + '"')),
                 error.constData());
        QCOMPARE(sim.readAllStandardOutput(), QByteArray());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A process without locale settings still starts in English, quietly.
    void prepareWithoutALocaleLogsNoLanguageLookUp()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        // The child gets exactly the environment set here, so it starts as a full copy and loses
        // just the locale variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // keys() returns a list of its own, so removing entries inside the loop does not disturb
        // the iteration.
        for (const QString& name : environment.keys()) {
            if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
                environment.remove(name);
        }
        sim.setProcessEnvironment(environment);
        QByteArray output = startSim(sim, {"prepare", "--folder", dir.filePath("demo")});
        output += stopSim(sim);
        QVERIFY2(output.contains("ready\n"), output.constData());
        QVERIFY2(!output.contains("LanguageId"), output.constData());
        QVERIFY2(!output.contains("did not end well"), output.constData());
    }

    void refusesALoadThatDoesNotFitInMemory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        // Both values are well-formed numbers, unlike those in the option table, so the refusal
        // concerns the amount; its message has to state a limit with "at most".
        sim.start(simPath(),
                  {"--load", "--rooms", "100000", "--history", "1000", "--folder", dir.path()});
        QVERIFY(sim.waitForFinished(generousWaitMs));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains("at most"));
    }

    // Run again on the same folder, it keeps the password, the ports and the
    // certificates: a console still open logs in to the new process.
    void prepareWritesAPrivateDemoProfileKeptAcrossRuns()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Left for the program to create, so the permissions checked at the end are those it chose
        // and not those of the temporary folder.
        const QString folder = dir.filePath("demo");
        const QString configFolder = QDir(folder).filePath("config");
        const QString store = QDir(configFolder).filePath("Quillmere/QuillmereConsole.conf");
        const QString caFile = QDir(folder).filePath("service/ca.crt");
        // The first run fills these four values and the second is compared with them. They live
        // outside the loop because each round has a new process.
        QString firstPassword;
        quint16 firstProxyPort = 0;
        QString firstChatServer;
        QByteArray firstCa;
        for (int run = 1; run <= 2; ++run) {
            QProcess sim;
            QByteArray output = startSim(sim, {"prepare", "--account", "acme", "--folder", folder});
            QVERIFY2(output.contains("ready\n"), output.constData());
            QVERIFY(output.contains(store.toUtf8()));

            // Read while the program is still running: the settings must be complete by the time
            // it prints "ready".
            const DemoSettings settings = readSettings(configFolder);
            QCOMPARE(settings.profileNames, QStringList{"Demo"});
            QVERIFY(settings.autostart);
            QCOMPARE(settings.login.m_szCompanyLogin, QStringLiteral("acme"));
            QCOMPARE(settings.login.m_szOperatorLogin, QStringLiteral("alex"));
            QVERIFY(settings.login.m_bRememberPassword);
            QVERIFY(settings.login.isValid());
            const QString password = settings.login.m_szOperatorPassword;
            QVERIFY(password.size() >= 12);
            QCOMPARE(settings.proxy.m_accessType, int(NetworkProxySettingsSource::UseCustomProxy));
            QCOMPARE(settings.proxy.m_proxyServerAddress, QStringLiteral("127.0.0.1"));
            // The saved port must be the one this process printed, otherwise the console would be
            // sent to a proxy that is not there.
            QCOMPARE(settings.proxy.m_proxyServerPort, proxyPort(output));
            QVERIFY(settings.diagnostics.m_applyTestCaseConfig);
            const QString overrides = settings.diagnostics.m_testCaseConfigData;
            QVERIFY(overrides.startsWith("[dispatchers]\ndispatcher-1.demo.quillmere.example\n"));
            QVERIFY(overrides.endsWith("[certificates]\n" +
                                       QDir(folder).filePath("service/ca.crt") + "\n"));
            // What is printed for the user and what the settings hold must be the same text, up to
            // the last newline.
            QVERIFY(output.contains(QByteArray("test-case overrides:\n" + overrides.toUtf8())));

            if (run == 1) {
                // The wrong password is tried first, then the right one, so a rejected login must
                // not keep a correct one from succeeding.
                firstPassword = password;
                // Only the demo's password logs in.
                QCOMPARE(logIn(proxyPort(output), "acme", "alex", password + "x"),
                         QStringLiteral("OperatorLoginError"));
                QCOMPARE(logIn(proxyPort(output), "acme", "alex", password),
                         QStringLiteral("StartOperatorConsoleStateLoadingEvent"));
                firstProxyPort = proxyPort(output);
                // The address pattern contains the chat server's port, so comparing the patterns
                // of both runs compares that port as well.
                firstChatServer = firstChatServerBase(proxyPort(output), "acme");
                firstCa = readAll(caFile);
            } else {
                QCOMPARE(password, firstPassword);
                // The same proxy port, chat server and certificate authority.
                QCOMPARE(proxyPort(output), firstProxyPort);
                QCOMPARE(firstChatServerBase(proxyPort(output), "acme"), firstChatServer);
                QCOMPARE(readAll(caFile), firstCa);
                // The password equals the first run's, as checked above, so this is the login of a
                // console that was left open between the runs.
                QCOMPARE(logIn(proxyPort(output), "acme", "alex", password),
                         QStringLiteral("StartOperatorConsoleStateLoadingEvent"));
            }

            output += stopSim(sim);
            QVERIFY(!output.contains("did not end well"));
            // Checked after stopSim, so the text covers the whole run, including the lines logged
            // for both logins.
            QVERIFY(!output.contains(password.toUtf8()));
            QFile file(store);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // readSettings got the password back from this store, yet its plain text must not
            // stand in the file.
            QVERIFY(!file.readAll().contains(password.toUtf8()));
            // Covers every level from the demo folder down to the settings file, not just the file
            // itself.
            for (const QString& path : {folder, configFolder, QFileInfo(store).path(), store})
                QVERIFY2((QFileInfo(path).permissions() & groupOrOther) == 0, qPrintable(path));
        }
    }

    // Nothing is written when the demo would mix with the user's own settings
    // or could not log in.
    void prepareRefuses_data()
    {
        const QString userConfig =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // An empty folder means a new path in the temporary folder, "foreign" means a folder the
        // test fills beforehand, and other values are used as they are. A non-empty linkTarget
        // replaces the folder with a path through a link.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("the user's config folder")
            << userConfig << QString() << "demo" << QByteArray("configuration folder");
        QTest::newRow("a folder inside it")
            << userConfig + "/demo" << QString() << "demo" << QByteArray("configuration folder");
        QTest::newRow("a link into it")
            << QString() << userConfig << "demo" << QByteArray("configuration folder");
        QTest::newRow("an account name the console cannot send")
            << QString() << QString() << "my shop" << QByteArray("account name");
        QTest::newRow("a folder of something else")
            << "foreign" << QString() << "demo" << QByteArray("holds files of its own");
    }

    // Each row must end with exit code 2, a message containing the row's reason, and neither a
    // "config" nor a "service" folder in the place asked for.
    void prepareRefuses()
    {
        QFETCH(QString, folder);
        QFETCH(QString, linkTarget);
        QFETCH(QString, account);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Stays without flags except in the "foreign" row, and so also tells the end of the test
        // whether there is a mode to compare.
        QFile::Permissions modeBefore;
        if (folder.isEmpty()) {
            folder = dir.filePath("demo");
        } else if (folder == "foreign") {
            // Someone's folder, open to the group, with a file in it.
            folder = dir.filePath("foreign");
            QVERIFY(QDir().mkpath(folder));
            QFile file(QDir(folder).filePath("notes.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            modeBefore = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                         QFile::ExeGroup;
            QVERIFY(QFile::setPermissions(folder, modeBefore));
            // Read back because permissions() also reports flags for the current user, which the
            // value set above lacks; comparing with that value would fail though nothing had
            // changed.
            modeBefore = QFileInfo(folder).permissions();
        }
        if (!linkTarget.isEmpty()) {
            // A fresh account may have no such folder. The row is then skipped, as a link to
            // nothing would not test the refusal.
            if (!QFileInfo(linkTarget).isDir())
                QSKIP("No configuration folder to link to");
            // The path itself lies in the temporary folder. It ends up in the user's configuration
            // only once the link is followed, so comparing the path's text would miss it.
            folder = dir.filePath("link/demo");
            QVERIFY(QFile::link(linkTarget, dir.filePath("link")));
        }
        QProcess sim;
        sim.start(simPath(), {"prepare", "--account", account, "--folder", folder});
        QVERIFY(sim.waitForFinished(childRunWaitMs));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardError().contains(reason));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("config")));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("service")));
        // A refusal must leave the folder's mode alone too: the group's access from before is
        // still there.
        if (modeBefore)
            QCOMPARE(QFileInfo(folder).permissions(), modeBefore);
    }

    // Files that earlier runs left (./dev run's lock and log among them) are
    // no reason to refuse.
    void prepareAcceptsAnEarlierDemoFolder()
    {
        // The counterpart of the "foreign" row above: that folder holds just notes.txt and is
        // refused, while this one has a "config" folder beside the two files and must be accepted.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("demo");
        QVERIFY(QDir().mkpath(QDir(folder).filePath("config")));
        for (const char* name : {"run.lock", "quillmere-sim.log"}) {
            QFile file(QDir(folder).filePath(name));
            // Opening for writing is enough to create the file, which stays empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcess sim;
        const QByteArray output = startSim(sim, {"prepare", "--folder", folder});
        QVERIFY2(output.contains("ready\n"), output.constData());
        QVERIFY(!stopSim(sim).contains("did not end well"));
    }

    void aLoginThatDoesNotDecodeIsLoggedWithoutItsPassword()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        const QByteArray output = startSim(sim, {"--folder", dir.path()});
        QVERIFY2(output.contains("ready\n"), output.constData());

        // A login whose checksum is off: the service cannot decode it.
        const network_core_impl::DataFrame frame(QStringLiteral("OPLOGIN 3 ") +
                                                 loginArgs("demo", "alex", "Sesame4Test"));
        QNetworkAccessManager manager;
        const QString base = chatServerBase(manager, proxyPort(output), QStringLiteral("demo"));
        // The extra "7" is added after the frame has been turned into its unit string and before
        // encoding, so the encoding and the form field are sound and the fault lies in the unit
        // alone. logIn uses commandRequestBody instead, which leaves no room for such a change.
        postCommands(manager, base,
                     "commands=" + QUrl::toPercentEncoding(
                                       network_core_impl::NetworkUnitStringEncoder::encode(
                                           frame.toNetworkUnitString() + QStringLiteral("7"))));
        // chatServerBase pointed the whole process at this simulator's proxy, which is gone after
        // the test.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::DefaultProxy);

        // The log line may come before or after the process is told to stop, so both parts are
        // searched.
        const QByteArray log = output + stopSim(sim);
        QVERIFY2(log.contains("Protocol deviation"), log.constData());
        QVERIFY2(!log.contains("Sesame4Test"), log.constData());
    }

    void aDeviationIsLoggedWithItsControlCharactersEscaped()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess sim;
        const QByteArray output = startSim(sim, {"--folder", dir.path()});
        QVERIFY2(output.contains("ready\n"), output.constData());
        // A peer's text that would recolour the terminal the log goes to.
        QTcpSocket peer;
        peer.connectToHost(QStringLiteral("127.0.0.1"), proxyPort(output));
        QVERIFY(peer.waitForConnected(generousWaitMs));
        // Written to a raw socket so that the escape byte reaches the proxy unchanged. The host is
        // not one the proxy serves, hence the 502.
        peer.write("GET http://other\x1b[31m.example/ HTTP/1.1\r\n\r\n");
        QByteArray answer;
        // Collects the answer over several reads. Waiting for it also makes sure the request has
        // been handled before the program is stopped.
        QTRY_VERIFY((answer += peer.readAll()).contains("502"));

        const QByteArray log = output + stopSim(sim);
        QVERIFY2(log.contains("Protocol deviation, dispatcher proxy:"), log.constData());
        QVERIFY2(log.contains("other\\u001B[31m.example"), log.constData());
        QVERIFY(!log.contains('\x1b'));
    }

    // A line "large-message <KiB> [lines]" is answered with what was sent to
    // the console logged in; other sizes are refused.
    void aLargeMessageIsSentOrRefused_data()
    {
        QTest::addColumn<QByteArray>("command");
        // 0: refused.
        QTest::addColumn<int>("kib");
        QTest::newRow("one paragraph") << QByteArray("large-message 3") << 3;
        QTest::newRow("in lines") << QByteArray("large-message 2 lines") << 2;
        // 4097 and 0 lie one step outside the accepted range of 1 to 4096 KiB.
        QTest::newRow("too large") << QByteArray("large-message 4097") << 0;
        QTest::newRow("empty") << QByteArray("large-message 0") << 0;
        QTest::newRow("no number") << QByteArray("large-message lots") << 0;
        QTest::newRow("no size") << QByteArray("large-message") << 0;
        QTest::newRow("another form") << QByteArray("large-message 2 words") << 0;
    }

    // Prepares a demo, logs in as the console would, then types the command into the program's
    // standard input and waits for the reply line.
    void aLargeMessageIsSentOrRefused()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, kib);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("demo");
        QProcess sim;
        QByteArray output = startSim(sim, {"prepare", "--account", "acme", "--folder", folder});
        QVERIFY2(output.contains("ready\n"), output.constData());
        // The program chooses the password and does not print it, so the settings are the place to
        // get it from.
        const QString password =
            readSettings(QDir(folder).filePath("config")).login.m_szOperatorPassword;
        QCOMPARE(logIn(proxyPort(output), "acme", "alex", password),
                 QStringLiteral("StartOperatorConsoleStateLoadingEvent"));

        // The newline completes the command. The input stays open, as closing it would stop the
        // program.
        sim.write(command + '\n');
        if (kib == 0) {
            QTRY_VERIFY_WITH_TIMEOUT((output += sim.readAll()).contains("large-message wants"),
                                     generousWaitMs);
            const QByteArray refusal = "quillmere-sim: large-message wants a size in KiB from 1 to "
                                       "4096, then \"lines\" or nothing, not \"" +
                                       command + "\"\n";
            // The refusal repeats the whole command line, for example not "large-message 0", so
            // the user sees what was read.
            QVERIFY2(output.contains(refusal), output.constData());
            // The rest of the output is searched too, so a message sent after the refusal would be
            // noticed.
            QVERIFY(!stopSim(sim).contains("large-message: sent"));
            return;
        }
        const QByteArray sent = "large-message: sent " + QByteArray::number(kib) + " KiB\n";
        QTRY_VERIFY_WITH_TIMEOUT((output += sim.readAll()).contains(sent), generousWaitMs);
        QVERIFY(!stopSim(sim).contains("did not end well"));
    }

private:
    // Sends a login to the first chat server the dispatchers name, reached as
    // the console reaches it (the application proxy, which loopback skips);
    // returns the name of the server's answer.
    QString logIn(quint16 proxyPort, const QString& company, const QString& operatorLogin,
                  const QString& password)
    {
        QNetworkAccessManager manager;
        const QString base = chatServerBase(manager, proxyPort, company);
        // The reply to this post is not looked at; the server's answer to the login is fetched
        // with the poll that follows.
        postCommands(
            manager, base,
            FakeChatServer::commandRequestBody(QStringLiteral("OPLOGIN 3 ") +
                                               loginArgs(company, operatorLogin, password)));
        const QStringList answers = FakeChatServer::dataFramesIn(QString::fromUtf8(
            fetch(manager, QNetworkRequest(QUrl(base.arg(QStringLiteral("poll")))))));
        QNetworkProxy::setApplicationProxy(QNetworkProxy::DefaultProxy);
        if (answers.isEmpty())
            return QStringLiteral("no answer");
        // The first word of a frame is its name, and the arguments after it are dropped.
        return answers[0].section(QLatin1Char(' '), 0, 0);
    }

    // Asks the dispatcher without logging in, and resets the proxy that chatServerBase set.
    QString firstChatServerBase(quint16 proxyPort, const QString& company)
    {
        QNetworkAccessManager manager;
        const QString base = chatServerBase(manager, proxyPort, company);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::DefaultProxy);
        return base;
    }

    // Shared by logIn and the undecodable login, so both send the same arguments in the same
    // order.
    static QString loginArgs(const QString& company, const QString& operatorLogin,
                             const QString& password)
    {
        Args args;
        args.add(company);
        args.add(operatorLogin);
        args.add(password);
        args.addInt64(1);
        return args.toArgsString();
    }

    // The address pattern ("%1" the request kind) of the first chat server the
    // dispatchers name, after pointing this process at the service's proxy.
    QString chatServerBase(QNetworkAccessManager& manager, quint16 proxyPort,
                           const QString& company)
    {
        // With an HTTP proxy the host name is sent to the proxy and not looked up here, so the
        // dispatcher's made-up name needs no DNS entry. The manager has no proxy of its own and
        // therefore uses this one.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort));
        const QByteArray document =
            fetch(manager,
                  QNetworkRequest(QUrl(
                      QStringLiteral("http://dispatcher-1.demo.quillmere.example/refer/%1/operator/"
                                     "cweb.xml")
                          .arg(company))));
        const QString port = QRegularExpression("<http-cmd address=\"127.0.0.1\" port=\"(\\d+)\"")
                                 .match(QString::fromUtf8(document))
                                 .captured(1);
        // One arg() call with two values fills the two lowest markers, %1 with the port and %2
        // with the company. %3 stays, and the callers' base.arg() fills it as the lowest one left:
        // for acme the path /%3/acme/operator becomes /poll/acme/operator.
        return QStringLiteral("http://127.0.0.1:%1/%3/%2/operator").arg(port, company);
    }

    // The body must already be form-encoded. The reply is dropped, so callers learn the outcome
    // from a later poll or from the program's log.
    void postCommands(QNetworkAccessManager& manager, const QString& base, const QByteArray& body)
    {
        QNetworkRequest command(QUrl(base.arg(QStringLiteral("command"))));
        command.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        fetch(manager, command, body);
    }

    // Makes the asynchronous request look synchronous. A null body, the default, means GET; other
    // bodies, even an empty one that is not null, are posted.
    QByteArray fetch(QNetworkAccessManager& manager, const QNetworkRequest& request,
                     const QByteArray& postBody = QByteArray())
    {
        std::unique_ptr<QNetworkReply> reply(postBody.isNull() ? manager.get(request)
                                                               : manager.post(request, postBody));
        // finished is emitted from the event loop, which first runs again in wait(), so the spy is
        // in place in time. The signal also comes after a failed request, in which case the result
        // is whatever body was received.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // On a timeout the result is empty and the unique_ptr deletes the unfinished reply, while
        // the caller's manager still exists.
        if (!finished.wait(generousWaitMs))
            return QByteArray();
        return reply->readAll();
    }
};

// The console's settings take font defaults from the GUI application.
QTEST_MAIN(TestQuillmereSim)
#include "tst_quillmere_sim.moc"
