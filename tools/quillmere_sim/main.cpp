// quillmere-sim: the simulated chat service on loopback, for trying the console
// without an account. It prints the test-case overrides that send the console
// to it and stops when its standard input closes, so it never outlives the
// command that started it. "quillmere-sim prepare" also writes the console's
// settings for it: a demo profile with a password made for this run.

#include "acknowledgement_meter.h"
#include "demo_profile.h"
#include "fake_chat_server.h"
#include "impl/data_frame.h"
#include "kept_service_ports.h"
#include "login_config.h"
#include "simulated_certificates.h"
#include "simulated_chat_service.h"
#include "simulated_site_day.h"
#include "site_day_player.h"
#include "time/clock.h"

#include "dispatcher_proxy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace chat_service_sim;

namespace {
// Some hundreds of bytes each.
constexpr double maxPlannedEvents = 2e6;
// For a command line the user may copy.
QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

// A unit string that did not decode may still be a login: the log shows
// nothing after the command's name.
QString shownUnitString(const QString& unitString)
{
    const QLatin1String login("OPLOGIN");
    const qsizetype at = unitString.indexOf(login);
    if (at >= 0)
        return unitString.left(qMin<qsizetype>(at + login.size(), 200)) + QLatin1String(" ******");
    return unitString.left(200);
}

// The option's value as a whole number within [minimum, maximum]; a value
// outside is refused with a message naming the option, not bent into range.
std::optional<qint64> wholeNumber(const QCommandLineParser& parser,
                                  const QCommandLineOption& option, qint64 minimum, qint64 maximum)
{
    const QString text = parser.value(option);
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (ok && value >= minimum && value <= maximum)
        return value;
    std::fprintf(stderr,
                 "quillmere-sim: --%s wants a whole number from %lld to %lld, not \"%s\".\n",
                 qPrintable(option.names().constFirst()), minimum, maximum, qPrintable(text));
    return std::nullopt;
}

std::optional<double> rate(const QCommandLineParser& parser, const QCommandLineOption& option,
                           double maximum)
{
    const QString text = parser.value(option);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok && value >= 0 && value <= maximum)
        return value;
    std::fprintf(stderr, "quillmere-sim: --%s wants a number from 0 to %.0f, not \"%s\".\n",
                 qPrintable(option.names().constFirst()), maximum, qPrintable(text));
    return std::nullopt;
}

// The day's seed: any unsigned 64-bit number.
std::optional<quint64> seed(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QString text = parser.value(option);
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    if (ok && !text.trimmed().startsWith(QLatin1Char('-')))
        return value;
    std::fprintf(stderr, "quillmere-sim: --seed wants a whole number from 0 to %llu, not \"%s\".\n",
                 static_cast<unsigned long long>(std::numeric_limits<quint64>::max()),
                 qPrintable(text));
    return std::nullopt;
}

// A visitor's message of `kib` KiB for the console to take in: one long
// paragraph, or with `lines` a line break every 80 characters or so.
struct LargeMessage
{
    int kib = 0;
    bool lines = false;
};

// Above the console's bound of a script block (4 MiB) the message would not
// be read whole.
constexpr int maxLargeMessageKib = 4096;

// "large-message <KiB> [lines]"
std::optional<LargeMessage> largeMessage(const QByteArray& command)
{
    const QList<QByteArray> words = command.simplified().split(' ');
    if (words.size() < 2 || words.size() > 3 || words[0] != "large-message" ||
        (words.size() == 3 && words[2] != "lines"))
        return std::nullopt;
    bool ok = false;
    const int kib = words[1].toInt(&ok);
    if (!ok || kib < 1 || kib > maxLargeMessageKib)
        return std::nullopt;
    return LargeMessage{kib, words.size() == 3};
}

// Words of varied lengths ("word0 word17 ..."), cut to the size asked.
QString largeText(const LargeMessage& message)
{
    const qsizetype size = qsizetype(message.kib) * 1024;
    QString text;
    text.reserve(size + 16);
    qsizetype lineStart = 0;
    for (int i = 0; text.size() < size; ++i) {
        if (message.lines && text.size() - lineStart >= 80) {
            text.back() = QLatin1Char('\n');
            lineStart = text.size();
        }
        text += QLatin1String("word") + QString::number((i * 7919) % 100000) + QLatin1Char(' ');
    }
    text.truncate(size);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // The console's settings take their defaults from the desktop (fonts): the
    // settings are made under a GUI application without windows.
    const bool prepareAsked = std::any_of(
        argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "prepare") == 0; });
    if (prepareAsked)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> application =
        prepareAsked ? std::make_unique<QGuiApplication>(argc, argv)
                     : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("quillmere-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The simulated chat service on 127.0.0.1, for trying the console."));
    parser.addHelpOption();
    parser.addPositionalArgument(
        QStringLiteral("prepare"),
        QStringLiteral("Also write the console's settings for the service into <folder>/config "
                       "(a demo profile, the proxy, the overrides, a new password each run)."),
        QStringLiteral("[prepare]"));
    const QCommandLineOption accountOption(
        QStringLiteral("account"),
        QStringLiteral("The account name served. Given again, a further account with chat servers "
                       "of its own (and, with prepare, a profile of its own)."),
        QStringLiteral("name"), QStringLiteral("demo"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"),
        QStringLiteral("The demo's private folder, new, empty or an earlier demo's: certificates "
                       "in service/, the console's settings in config/."),
        QStringLiteral("folder"), QDir::current().filePath(QStringLiteral("build/demo")));
    const QCommandLineOption serversOption(QStringLiteral("chat-servers"),
                                           QStringLiteral("How many chat servers."),
                                           QStringLiteral("count"), QStringLiteral("2"));
    // The default day's first visitor calls right after the login and stays,
    // so that the demo offers a chat at once; the next call comes three
    // minutes later.
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("The seed of the simulated day on the site."),
        QStringLiteral("number"), QStringLiteral("166"));
    const QCommandLineOption loadOption(
        QStringLiteral("load"),
        QStringLiteral("Load mode: many visitors and rooms, steady message and page rates, and "
                       "a report each second of frames sent and acknowledged."));
    const QCommandLineOption visitorsOption(QStringLiteral("visitors"),
                                            QStringLiteral("Visitors of the day (load: 3000)."),
                                            QStringLiteral("count"));
    const QCommandLineOption roomsOption(QStringLiteral("rooms"),
                                         QStringLiteral("Load: rooms with histories."),
                                         QStringLiteral("count"), QStringLiteral("200"));
    const QCommandLineOption historyOption(QStringLiteral("history"),
                                           QStringLiteral("Load: messages per room at login."),
                                           QStringLiteral("count"), QStringLiteral("100"));
    const QCommandLineOption messageRateOption(QStringLiteral("message-rate"),
                                               QStringLiteral("Load: messages per second."),
                                               QStringLiteral("rate"), QStringLiteral("50"));
    const QCommandLineOption navigationRateOption(QStringLiteral("navigation-rate"),
                                                  QStringLiteral("Load: page views per second."),
                                                  QStringLiteral("rate"), QStringLiteral("100"));
    const QCommandLineOption minutesOption(QStringLiteral("minutes"),
                                           QStringLiteral("How long the day lasts."),
                                           QStringLiteral("minutes"), QStringLiteral("10"));
    // Slow enough that an upload's progress can be watched.
    const QCommandLineOption uploadRateOption(
        QStringLiteral("upload-rate"),
        QStringLiteral("KiB a second the chat servers read of each upload (0: no limit)."),
        QStringLiteral("rate"), QStringLiteral("1024"));
    // The console's two login refusals, to be seen.
    const QCommandLineOption noSuchAccountOption(
        QStringLiteral("no-such-account"),
        QStringLiteral("The dispatchers answer that the first account does not exist."));
    const QCommandLineOption refuseLoginOption(
        QStringLiteral("refuse-login"),
        QStringLiteral("The chat servers refuse the operator's login."));
    parser.addOptions({accountOption, folderOption, serversOption, seedOption, loadOption,
                       visitorsOption, roomsOption, historyOption, messageRateOption,
                       navigationRateOption, minutesOption, uploadRateOption, noSuchAccountOption,
                       refuseLoginOption});
    parser.process(app);

    const QStringList commands = parser.positionalArguments();
    const bool prepare = commands == QStringList{QStringLiteral("prepare")};
    if (!commands.isEmpty() && !prepare) {
        std::fprintf(stderr, "quillmere-sim: unknown command %s\n", qPrintable(commands.join(' ')));
        return 2;
    }
    const bool loadMode = parser.isSet(loadOption);
    const std::optional<quint64> daySeed = seed(parser, seedOption);
    const std::optional<qint64> chatServers = wholeNumber(parser, serversOption, 1, 16);
    const std::optional<qint64> minutes = wholeNumber(parser, minutesOption, 1, 24 * 60);
    const std::optional<qint64> visitors = parser.isSet(visitorsOption)
                                               ? wholeNumber(parser, visitorsOption, 1, 1000000)
                                               : std::optional<qint64>(loadMode ? 3000 : 36);
    const std::optional<qint64> rooms = wholeNumber(parser, roomsOption, 0, 100000);
    const std::optional<qint64> history = wholeNumber(parser, historyOption, 0, 100000);
    const std::optional<double> messageRate = rate(parser, messageRateOption, 1e5);
    const std::optional<double> navigationRate = rate(parser, navigationRateOption, 1e5);
    const std::optional<qint64> uploadRate = wholeNumber(parser, uploadRateOption, 0, 1024 * 1024);
    if (!daySeed || !chatServers || !minutes || !visitors || !rooms || !history || !messageRate ||
        !navigationRate || !uploadRate)
        return 2;

    const QString folder = QDir(parser.value(folderOption)).absolutePath();
    // The console sends the account name in lower case.
    QStringList accounts = parser.values(accountOption);
    if (accounts.isEmpty())
        accounts.append(parser.value(accountOption));
    if (prepare) {
        for (QString& name : accounts)
            name = name.toLower();
    }
    accounts.removeDuplicates();
    const QString account = accounts.constFirst();
    QString refusal =
        prepare ? DemoProfile::refusal(folder) : DemoProfile::foreignFolderRefusal(folder);
    for (const QString& name : std::as_const(accounts)) {
        if (prepare && refusal.isEmpty() && !LoginConfig::isValidLoginName(name)) {
            refusal = QStringLiteral("the console cannot log in to the account name \"%1\": 1 to "
                                     "32 letters, digits, \"-\" or \"_\".")
                          .arg(name);
        }
    }
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "quillmere-sim: %s\n", qPrintable(refusal));
        return 2;
    }

    // Prepared again on an earlier demo's folder, the service keeps its
    // certificates, ports and password: a console still open finds it again.
    SimulatedCertificates certificates;
    const QString serviceFolder = QDir(folder).filePath(QStringLiteral("service"));
    if (!(prepare ? certificates.keepOrGenerate(serviceFolder)
                  : certificates.generate(serviceFolder)))
        return 1;
    const QHash<QString, SimulatedServicePorts> earlierPorts =
        prepare ? KeptServicePorts::read(folder) : QHash<QString, SimulatedServicePorts>();
    QHash<QString, SimulatedServicePorts> ports;
    // One service for each account; the dispatchers of the first, which the
    // console asks, name each account's own chat servers.
    std::vector<std::unique_ptr<SimulatedChatService>> services;
    QList<FakeChatServer*> allChatServers;
    for (const QString& name : std::as_const(accounts)) {
        services.push_back(std::make_unique<SimulatedChatService>(name));
        if (!services.back()->start(int(*chatServers), certificates.serverConfiguration(),
                                    earlierPorts.value(name)))
            return 1;
        ports.insert(name, services.back()->ports());
        if (services.size() > 1)
            services.front()->referAccount(*services.back());
        allChatServers += services.back()->chatServers();
    }
    SimulatedChatService& service = *services.front();
    if (parser.isSet(noSuchAccountOption)) {
        service.refuseAccount(QStringLiteral("No account of that name is served here."),
                              QStringLiteral("https://www.quillmere.example/help/accounts"));
    }
    // What peers sent is logged quoted, so their control characters show escaped.
    for (qsizetype i = 0; i < allChatServers.size(); ++i) {
        // A console still open from an earlier run drops frame ids it has
        // seen from a server: each run's ids start above the last run's.
        allChatServers[i]->setLastFrameId(qint64(i) * 10'000'000'000'000 +
                                          Clock::currentMSecsSinceEpoch());
    }
    for (FakeChatServer* server : std::as_const(allChatServers)) {
        server->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        server->setSessionRequestOnPolls(true);
        // Uploads and the visitors' files, private to the user.
        if (!server->setFileFolder(QDir(folder).filePath(QStringLiteral("service/files"))))
            return 1;
        server->setUploadBytesPerSecond(*uploadRate * 1024);
        // The first account's lines keep their plain form.
        const auto* owner = qobject_cast<const SimulatedChatService*>(server->parent());
        const QByteArray from = owner == &service
                                    ? QByteArray("From the console:")
                                    : "From the console to " + owner->accountName().toUtf8() + ':';
        QObject::connect(server, &FakeChatServer::frameReceived,
                         [from](const ReceivedFrame& frame) {
                             // The data frame's own printed form masks the login's arguments.
                             const network_core_impl::DataFrame dataFrame(
                                 frame.dataFrameId, frame.networkString, false);
                             qInfo() << from.constData() << dataFrame.toString();
                         });
        QObject::connect(
            server, &FakeChatServer::malformedUnitReceived, [](const QString& unitString) {
                qWarning() << "Protocol deviation, unit string:" << shownUnitString(unitString);
            });
        QObject::connect(
            server, &FakeChatServer::protocolDeviation,
            [](const QString& description) { qWarning() << "Protocol deviation," << description; });
    }
    QObject::connect(service.dispatcherProxy(), &DispatcherProxy::requestRefused,
                     [](const QString& description) {
                         qWarning() << "Protocol deviation, dispatcher proxy:" << description;
                     });

    SiteLoad load;
    if (loadMode) {
        load.rooms = int(*rooms);
        load.historyPerRoom = int(*history);
        load.messagesPerSecond = *messageRate;
        load.navigationsPerSecond = *navigationRate;
    }
    // The whole day is made up front: keep it to what fits in memory.
    const double plannedEvents =
        4.0 * double(*visitors) + double(load.rooms) * (load.historyPerRoom + 2) +
        (load.messagesPerSecond + load.navigationsPerSecond) * 60.0 * double(*minutes);
    if (plannedEvents > maxPlannedEvents) {
        std::fprintf(stderr, "quillmere-sim: about %.0f events planned; at most %.0f fit.\n",
                     plannedEvents, maxPlannedEvents);
        return 2;
    }
    // Every chat server plays the same day; the console logs in to one of them.
    const SimulatedSiteDay day(*daySeed, Clock::currentMSecsSinceEpoch(), int(*visitors),
                               *minutes * 60000, load);
    DemoProfile profile;
    if (prepare) {
        profile.companyLogin = account;
        profile.moreCompanyLogins = accounts.mid(1);
        profile.operatorLogin = day.myOperatorLogin();
        profile.operatorPassword = DemoProfile::earlierPassword(folder);
        if (profile.operatorPassword.isEmpty())
            profile.operatorPassword = DemoProfile::randomPassword();
        for (FakeChatServer* server : std::as_const(allChatServers))
            server->setOperatorCredentials(profile.operatorLogin, profile.operatorPassword);
    }
    // Refusing, the servers expect a password nobody was given.
    if (parser.isSet(refuseLoginOption)) {
        const QString unknown = DemoProfile::randomPassword();
        for (FakeChatServer* server : std::as_const(allChatServers))
            server->setOperatorCredentials(day.myOperatorLogin(), unknown);
    }
    AcknowledgementMeter meter;
    // An account's chat servers share its day: the console that moves to
    // another finds the account as it left it.
    // The player that speaks through each server, for the commands below.
    QHash<FakeChatServer*, SiteDayPlayer*> playerOf;
    if (!loadMode) {
        for (const auto& each : services) {
            SiteDayPlayer* player = SiteDayPlayer::attach(day, each->chatServers(), &app);
            for (FakeChatServer* server : each->chatServers())
                playerOf.insert(server, player);
        }
    }
    for (FakeChatServer* server : std::as_const(allChatServers)) {
        if (!loadMode)
            continue;
        playerOf.insert(server,
                        SiteDayPlayer::attach(day, server, &app, [&meter](qint64 dataFrameId) {
                            meter.onSent(dataFrameId, Clock::monotonicMillis());
                        }));
        QObject::connect(server, &FakeChatServer::acknowledgementReceived, &app,
                         [&meter](qint64 dataFrameId) {
                             meter.onAcknowledged(dataFrameId, Clock::monotonicMillis());
                         });
    }
    std::printf("day: seed %llu, %d visitors, %lld events over %lld minutes%s\n",
                static_cast<unsigned long long>(*daySeed), int(day.visitors().size()),
                qint64(day.events().size()), *minutes, loadMode ? " (load)" : "");
    QTimer report;
    qint64 lastReport = Clock::monotonicMillis();
    if (loadMode) {
        QObject::connect(&report, &QTimer::timeout, &app, [&] {
            const qint64 now = Clock::monotonicMillis();
            const AcknowledgementMeter::Window window = meter.takeWindow();
            if (window.sent > 0 || window.acknowledged > 0 || window.waiting > 0) {
                std::printf("load: %s\n",
                            qPrintable(AcknowledgementMeter::describe(window, now - lastReport)));
                std::fflush(stdout);
            }
            lastReport = now;
        });
        report.start(1000);
    }

    const QString overrides = service.testCaseOverrideText() + QStringLiteral("[certificates]\n") +
                              certificates.caFilePath() + QLatin1Char('\n');
    std::printf("dispatcher proxy: 127.0.0.1:%u\n", unsigned(service.dispatcherProxy()->port()));
    std::printf("test-case overrides:\n%s", qPrintable(overrides));
    if (prepare) {
        profile.proxyPort = service.dispatcherProxy()->port();
        profile.testCaseOverrides = overrides;
        if (!profile.write(folder) || !KeptServicePorts::write(folder, ports))
            return 1;
        // The password stays in the store, scrambled; nothing prints it.
        std::printf("demo settings: %s\n", qPrintable(QSettings().fileName()));
        std::printf("start the console with: XDG_CONFIG_HOME=%s quillmere-console --diagnostics\n",
                    qPrintable(shellQuoted(DemoProfile::configFolder(folder))));
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // A line "outage" on standard input breaks the next frame to the console
    // off in the middle of its block, and the chat server that sent it stays
    // down from then on until a line "restore": a chat server lost in the
    // middle of a chat. Reported on standard error, as the frames that came
    // in are: a caller that keeps both in one file gets them in order.
    for (FakeChatServer* server : std::as_const(allChatServers)) {
        QObject::connect(
            server, &FakeChatServer::streamsBroken, &app, [&, server](qint64 dataFrameId) {
                for (FakeChatServer* each : std::as_const(allChatServers))
                    each->setBreakingNextFrame(false);
                server->setRefusingConnections(true);
                std::fprintf(stderr, "outage: the stream broke in the middle of frame %lld\n",
                             dataFrameId);
            });
    }
    FakeChatServer* loggedInServer = allChatServers.value(0);
    for (FakeChatServer* server : std::as_const(allChatServers)) {
        QObject::connect(server, &FakeChatServer::loginAccepted, &app,
                         [&loggedInServer, server] { loggedInServer = server; });
    }
    QByteArray commandText;
    // Above the day's and the account's own message ids.
    qint64 nextLargeMessageId = 90'000'001;
    const auto obey = [&](const QByteArray& command) {
        if (command == "outage") {
            for (FakeChatServer* server : std::as_const(allChatServers))
                server->setBreakingNextFrame(true);
            std::fprintf(stderr, "outage: armed\n");
        } else if (command == "restore") {
            for (FakeChatServer* server : std::as_const(allChatServers)) {
                server->setBreakingNextFrame(false);
                server->setRefusingConnections(false);
            }
            std::fprintf(stderr, "outage: over\n");
        } else if (command == "upload-fail" || command == "upload-stall" ||
                   command == "upload-cut") {
            const FakeChatServer::UploadFault fault =
                command == "upload-fail"    ? FakeChatServer::UploadFault::Fail
                : command == "upload-stall" ? FakeChatServer::UploadFault::Stall
                                            : FakeChatServer::UploadFault::Cut;
            // The console uploads to the server it logged in to.
            if (loggedInServer)
                loggedInServer->queueUploadFault(fault);
            std::fprintf(stderr, "upload: the next one is to go wrong (%s)\n", command.constData());
        } else if (command == "upload-timeout") {
            for (FakeChatServer* server : std::as_const(allChatServers))
                server->endStalledUploads();
            std::fprintf(stderr, "upload: stalled ones ended\n");
        } else if (command.startsWith("large-message")) {
            const std::optional<LargeMessage> large = largeMessage(command);
            SiteDayPlayer* player = playerOf.value(loggedInServer);
            if (!large) {
                std::fprintf(stderr,
                             "quillmere-sim: large-message wants a size in KiB from 1 to %d, "
                             "then \"lines\" or nothing, not \"%s\"\n",
                             maxLargeMessageKib, command.left(80).constData());
            } else if (player) {
                player->sendNow(day.runningChatVisitorMessage(
                    nextLargeMessageId++, Clock::currentMSecsSinceEpoch(), largeText(*large)));
                std::fprintf(stderr, "large-message: sent %d KiB\n", large->kib);
            }
        } else if (!command.isEmpty()) {
            std::fprintf(stderr,
                         "quillmere-sim: unknown input \"%s\" (outage, restore, upload-fail, "
                         "upload-stall, upload-cut, upload-timeout, large-message <KiB> "
                         "[lines])\n",
                         command.left(80).constData());
        }
    };

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0) {
            // Lines of a few words; anything longer is no command.
            commandText.append(buffer, got);
            qsizetype end = 0;
            while ((end = commandText.indexOf('\n')) >= 0) {
                obey(commandText.left(end).trimmed());
                commandText.remove(0, end + 1);
            }
            if (commandText.size() > 4096)
                commandText.clear();
            return;
        }
        // Started in the background (input /dev/null or closed), it would
        // otherwise vanish right after "ready" without a word.
        if (got == 0)
            std::fprintf(stderr, "quillmere-sim: standard input closed, stopping. (It serves "
                                 "while its input stays open: run it in the foreground and "
                                 "end it with Ctrl-D.)\n");
        else
            std::fprintf(stderr, "quillmere-sim: standard input unreadable (%s), stopping.\n",
                         std::strerror(errno));
        input.setEnabled(false);
        app.quit();
    });
    return app.exec();
}
