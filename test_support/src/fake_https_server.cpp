/*
 * Turns the plain HTTP test server into a TLS one by replacing just the URL scheme and the
 * listening server, while scripted replies and request recording stay with the base class.
 */
#include "fake_https_server.h"

#include "test_certificates.h"

#include <QSslServer>

FakeHttpsServer::FakeHttpsServer(const TestCertificates& certificates, QObject* parent)
    : FakeHttpServer(parent)
    , m_certificates(certificates)
{}

QUrl FakeHttpsServer::url(const QString& pathAndQuery) const
{
    QUrl result = FakeHttpServer::url(pathAndQuery);
    result.setScheme(QStringLiteral("https"));
    return result;
}

QTcpServer* FakeHttpsServer::createTcpServer()
{
    auto* server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Certificate and key are read here, not in the constructor, so TestCertificates::generate()
    // must have succeeded before.
    configuration.setLocalCertificate(m_certificates.serverCertificate());
    configuration.setPrivateKey(m_certificates.serverKey());
    server->setSslConfiguration(configuration);
    connect(server, &QSslServer::errorOccurred, this, [this] { ++m_failedHandshakeCount; });
    return server;
}

#include "moc_fake_https_server.cpp"
