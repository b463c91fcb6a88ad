// quillmere-sim: the simulated chat service on loopback, for trying the console
// without an account. It prints the test-case overrides that send the console
// to it and stops when its standard input closes, so it never outlives the
// command that started it.

#include "fake_chat_server.h"
#include "impl/data_frame.h"
#include "simulated_certificates.h"
#include "simulated_chat_service.h"

#include "dispatcher_proxy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace chat_service_sim;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmere-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The simulated chat service on 127.0.0.1, for trying the console."));
    parser.addHelpOption();
    const QCommandLineOption accountOption(QStringLiteral("account"),
                                           QStringLiteral("The account name served."),
                                           QStringLiteral("name"), QStringLiteral("demo"));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("Where the certificates are written."),
        QStringLiteral("folder"), QDir::current().filePath(QStringLiteral("build/demo/service")));
    const QCommandLineOption serversOption(QStringLiteral("chat-servers"),
                                           QStringLiteral("How many chat servers."),
                                           QStringLiteral("count"), QStringLiteral("2"));
    parser.addOptions({accountOption, folderOption, serversOption});
    parser.process(app);

    SimulatedCertificates certificates;
    if (!certificates.generate(parser.value(folderOption)))
        return 1;
    SimulatedChatService service(parser.value(accountOption));
    const int chatServers = qBound(1, parser.value(serversOption).toInt(), 16);
    if (!service.start(chatServers, certificates.serverConfiguration()))
        return 1;
    for (FakeChatServer* server : service.chatServers()) {
        server->setSessionRequest(FakeChatServer::SessionRequest::Plain);
        QObject::connect(server, &FakeChatServer::frameReceived, [](const ReceivedFrame& frame) {
            // The data frame's own printed form masks the login's arguments.
            const network_core_impl::DataFrame dataFrame(frame.dataFrameId, frame.networkString,
                                                         false);
            qInfo().noquote() << "From the console:" << dataFrame.toString();
        });
        QObject::connect(
            server, &FakeChatServer::malformedUnitReceived, [](const QString& unitString) {
                qWarning().noquote() << "Protocol deviation, unit string:" << unitString.left(200);
            });
    }

    const QString overrides = service.testCaseOverrideText() + QStringLiteral("[certificates]\n") +
                              certificates.caFilePath() + QLatin1Char('\n');
    std::printf("dispatcher proxy: 127.0.0.1:%u\n", unsigned(service.dispatcherProxy()->port()));
    std::printf("test-case overrides:\n%s", qPrintable(overrides));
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
