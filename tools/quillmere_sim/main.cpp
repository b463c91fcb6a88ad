// quillmere-sim: the simulated chat service on loopback, for trying the console
// without an account. It prints the test-case overrides that send the console
// to it and stops when its standard input closes, so it never outlives the
// command that started it. "quillmere-sim prepare" also writes the console's
// settings for it: a demo profile with a password made for this run.

#include "acknowledgement_meter.h"
#include "demo_profile.h"
#include "fake_chat_server.h"
#include "impl/data_frame.h"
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
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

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
    const QCommandLineOption accountOption(QStringLiteral("account"),
                                           QStringLiteral("The account name served."),
                                           QStringLiteral("name"), QStringLiteral("demo"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"),
        QStringLiteral("The demo's private folder: certificates in service/, the console's "
                       "settings in config/."),
        QStringLiteral("folder"), QDir::current().filePath(QStringLiteral("build/demo")));
    const QCommandLineOption serversOption(QStringLiteral("chat-servers"),
                                           QStringLiteral("How many chat servers."),
                                           QStringLiteral("count"), QStringLiteral("2"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("The seed of the simulated day on the site."),
        QStringLiteral("number"), QStringLiteral("1"));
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
    parser.addOptions({accountOption, folderOption, serversOption, seedOption, loadOption,
                       visitorsOption, roomsOption, historyOption, messageRateOption,
                       navigationRateOption, minutesOption});
    parser.process(app);

    const QStringList commands = parser.positionalArguments();
    const bool prepare = commands == QStringList{QStringLiteral("prepare")};
    if (!commands.isEmpty() && !prepare) {
        std::fprintf(stderr, "quillmere-sim: unknown command %s\n", qPrintable(commands.join(' ')));
        return 2;
    }
    const QString folder = QDir(parser.value(folderOption)).absolutePath();
    // The console sends the account name in lower case.
    const QString account =
        prepare ? parser.value(accountOption).toLower() : parser.value(accountOption);
    if (prepare) {
        QString refusal = DemoProfile::refusal(folder);
        if (refusal.isEmpty() && !LoginConfig::isValidLoginName(account)) {
            refusal = QStringLiteral("the console cannot log in to the account name \"%1\": 1 to "
                                     "32 letters, digits, \"-\" or \"_\".")
                          .arg(account);
        }
        if (!refusal.isEmpty()) {
            std::fprintf(stderr, "quillmere-sim: %s\n", qPrintable(refusal));
            return 2;
        }
    }

    SimulatedCertificates certificates;
    if (!certificates.generate(QDir(folder).filePath(QStringLiteral("service"))))
        return 1;
    SimulatedChatService service(account);
    const int chatServers = qBound(1, parser.value(serversOption).toInt(), 16);
    if (!service.start(chatServers, certificates.serverConfiguration()))
        return 1;
    // What peers sent is logged quoted, so their control characters show escaped.
    for (FakeChatServer* server : service.chatServers()) {
        server->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        QObject::connect(server, &FakeChatServer::frameReceived, [](const ReceivedFrame& frame) {
            // The data frame's own printed form masks the login's arguments.
            const network_core_impl::DataFrame dataFrame(frame.dataFrameId, frame.networkString,
                                                         false);
            qInfo() << "From the console:" << dataFrame.toString();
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

    const bool loadMode = parser.isSet(loadOption);
    SiteLoad load;
    if (loadMode) {
        load.rooms = qBound(0, parser.value(roomsOption).toInt(), 100000);
        load.historyPerRoom = qBound(0, parser.value(historyOption).toInt(), 100000);
        load.messagesPerSecond = qBound(0.0, parser.value(messageRateOption).toDouble(), 1e5);
        load.navigationsPerSecond = qBound(0.0, parser.value(navigationRateOption).toDouble(), 1e5);
    }
    const int visitors = parser.isSet(visitorsOption) ? parser.value(visitorsOption).toInt()
                                                      : (loadMode ? 3000 : 36);
    const qint64 minutes = qBound(1, parser.value(minutesOption).toInt(), 24 * 60);
    // The whole day is made up front: keep it to what fits in memory.
    const double plannedEvents =
        4.0 * qMax(1, visitors) + double(load.rooms) * (load.historyPerRoom + 2) +
        (load.messagesPerSecond + load.navigationsPerSecond) * 60.0 * double(minutes);
    if (plannedEvents > maxPlannedEvents) {
        std::fprintf(stderr, "quillmere-sim: about %.0f events planned; at most %.0f fit.\n",
                     plannedEvents, maxPlannedEvents);
        return 2;
    }
    // Every chat server plays the same day; the console logs in to one of them.
    const SimulatedSiteDay day(parser.value(seedOption).toULongLong(),
                               Clock::currentMSecsSinceEpoch(), qBound(1, visitors, 1000000),
                               minutes * 60000, load);
    DemoProfile profile;
    if (prepare) {
        profile.companyLogin = account;
        profile.operatorLogin = day.myOperatorLogin();
        profile.operatorPassword = DemoProfile::randomPassword();
        for (FakeChatServer* server : service.chatServers())
            server->setOperatorCredentials(profile.operatorLogin, profile.operatorPassword);
    }
    AcknowledgementMeter meter;
    for (FakeChatServer* server : service.chatServers()) {
        if (!loadMode) {
            SiteDayPlayer::attach(day, server, &app);
            continue;
        }
        SiteDayPlayer::attach(day, server, &app, [&meter](qint64 dataFrameId) {
            meter.onSent(dataFrameId, Clock::monotonicMillis());
        });
        QObject::connect(server, &FakeChatServer::acknowledgementReceived, &app,
                         [&meter](qint64 dataFrameId) {
                             meter.onAcknowledged(dataFrameId, Clock::monotonicMillis());
                         });
    }
    std::printf("day: seed %s, %d visitors, %lld events over %lld minutes%s\n",
                qPrintable(parser.value(seedOption)), int(day.visitors().size()),
                qint64(day.events().size()), minutes, loadMode ? " (load)" : "");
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
        if (!profile.write(folder))
            return 1;
        // The password stays in the store, scrambled; nothing prints it.
        std::printf("demo settings: %s\n", qPrintable(QSettings().fileName()));
        std::printf("start the console with: XDG_CONFIG_HOME=%s quillmere-console --diagnostics\n",
                    qPrintable(shellQuoted(DemoProfile::configFolder(folder))));
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
