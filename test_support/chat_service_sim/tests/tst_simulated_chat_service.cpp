/*
 * Starts the simulated chat service inside the test process and talks to it over real sockets. One
 * set of certificates is generated before the first test and shared by the tests that need TLS,
 * while each test starts a service of its own. Requests go through a network manager that the
 * service has routed or, for tunnels, through a bare socket to the proxy. What the client got is
 * then compared with what the proxy and the dispatchers recorded.
 */
#include "dispatcher_proxy.h"
#include "fake_chat_server.h"
#include "fake_dispatcher.h"
#include "generous_wait.h"
#include "simulated_certificates.h"
#include "simulated_chat_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace chat_service_sim;

class TestSimulatedChatService : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and skips them if a check here fails, so no test
    // meets missing certificates.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_certificates.generate(m_dir.filePath(QStringLiteral("service"))));
    }

    void chatServersSpeakVerifiedTls()
    {
        SimulatedChatService service(QStringLiteral("acme"));
        QVERIFY(service.start(2, m_certificates.serverConfiguration()));
        QCOMPARE(service.chatServers().size(), 2);
        QNetworkAccessManager manager;
        service.route(&manager);
        for (FakeChatServer* server : service.chatServers()) {
            const QNetworkReply::NetworkError error = get(
                manager,
                QStringLiteral("https://127.0.0.1:%1/check/acme/operator").arg(server->httpsPort()),
                true);
            QCOMPARE(error, QNetworkReply::NoError);
        }
        // Without the CA the same server is refused: verification stays on.
        QNetworkAccessManager untrusting;
        // This manager holds no open connection from the trusted requests, so the handshake is
        // made anew and has to fail.
        service.route(&untrusting);
        QCOMPARE(get(untrusting,
                     QStringLiteral("https://127.0.0.1:%1/check/acme/operator")
                         .arg(service.chatServer()->httpsPort()),
                     false),
                 QNetworkReply::SslHandshakeFailedError);
    }

    void dispatchersNameTheChatServers()
    {
        SimulatedChatService service(QStringLiteral("acme"));
        QVERIFY(service.start(2, m_certificates.serverConfiguration()));
        // The shared suffix occurs once for each dispatcher, so counting it counts the overrides.
        QCOMPARE(service.testCaseOverrideText().count(QStringLiteral(".demo.quillmere.example")),
                 SimulatedChatService::dispatcherCount);
        QNetworkAccessManager manager;
        service.route(&manager);
        // With plain http the client hands a proxy the full GET, where https would ask it for a
        // CONNECT tunnel.
        QNetworkReply* reply = manager.get(QNetworkRequest(
            QUrl("http://dispatcher-3.demo.quillmere.example/refer/acme/operator/cweb.xml")));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(generousWaitMs));
        const QByteArray document = reply->readAll();
        delete reply;
        for (FakeChatServer* server : service.chatServers())
            QVERIFY(document.contains(QByteArray::number(server->httpsPort())));
        QCOMPARE(service.dispatcherProxy()
                     ->dispatcher("dispatcher-3.demo.quillmere.example")
                     ->requests()
                     .size(),
                 1);

        // Any other host ends at the proxy, which refuses it.
        QSignalSpy refused(service.dispatcherProxy(), &DispatcherProxy::requestRefused);
        QVERIFY(get(manager, QStringLiteral("http://example.org/"), false) !=
                QNetworkReply::NoError);
        QCOMPARE(service.dispatcherProxy()->unroutedRequestCount(), 1);
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused[0][0].toString().startsWith(QLatin1String("502, not a dispatcher: GET ")));
    }

    void proxyRefusesTunnels_data()
    {
        QTest::addColumn<QByteArray>("authority");
        QTest::newRow("another host") << QByteArray("example.org:443");
        QTest::newRow("a dispatcher name") << QByteArray("dispatcher-1.demo.quillmere.example:443");
    }

    // A bare socket writes the CONNECT itself, so the test reads the proxy's status line as it
    // came and not as a client's error code.
    void proxyRefusesTunnels()
    {
        QFETCH(QByteArray, authority);
        SimulatedChatService service(QStringLiteral("acme"));
        QVERIFY(service.start(1));
        QSignalSpy refused(service.dispatcherProxy(), &DispatcherProxy::requestRefused);
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), service.dispatcherProxy()->port());
        QVERIFY(socket.waitForConnected(generousWaitMs));
        socket.write("CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
        QByteArray answer;
        // The macro repeats the expression while events are handled, and readAll() returns only
        // new bytes, so an answer that comes in pieces adds up until its first line is complete.
        QTRY_VERIFY((answer += socket.readAll()).contains("\r\n"));
        QVERIFY2(answer.startsWith("HTTP/1.1 4") || answer.startsWith("HTTP/1.1 5"),
                 answer.constData());
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused[0][0].toString().contains(QLatin1String("CONNECT ")));
    }

private:
    // Returns the error of a finished GET, or TimeoutError if it does not finish in time. With
    // trustCa the test's CA goes into a copy of the default configuration, so it counts for this
    // request alone.
    QNetworkReply::NetworkError get(QNetworkAccessManager& manager, const QString& url,
                                    bool trustCa)
    {
        // Braces, because parentheses here would declare a function.
        QNetworkRequest request{QUrl(url)};
        if (trustCa) {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.addCaCertificate(m_certificates.caCertificate());
            request.setSslConfiguration(configuration);
        }
        std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(generousWaitMs))
            return QNetworkReply::TimeoutError;
        return reply->error();
    }

    // Declared before the certificates, so the directory is removed only after they are destroyed.
    QTemporaryDir m_dir;
    SimulatedCertificates m_certificates;
};

QTEST_GUILESS_MAIN(TestSimulatedChatService)
#include "tst_simulated_chat_service.moc"
