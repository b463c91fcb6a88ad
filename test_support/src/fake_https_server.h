#pragma once

#include "fake_http_server.h"

class TestCertificates;

// The TLS variant of FakeHttpServer: a QSslServer on 127.0.0.1 that presents
// the server certificate of the given TestCertificates (which must outlive
// listen()). Clients trust it through TestCertificates::clientConfiguration().
class FakeHttpsServer : public FakeHttpServer
{
    Q_OBJECT

public:
    explicit FakeHttpsServer(const TestCertificates& certificates, QObject* parent = nullptr);

    // "https://127.0.0.1:<port>" followed by `pathAndQuery`.
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const override;
    // TLS handshakes that failed, e.g. because the client rejected the certificate.
    int failedHandshakeCount() const { return m_failedHandshakeCount; }

protected:
    QTcpServer* createTcpServer() override;

private:
    const TestCertificates& m_certificates;
    int m_failedHandshakeCount = 0;
};
