#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A throwaway certificate authority and a server certificate it signed for
// 127.0.0.1 and localhost, made with the `openssl` command in a temporary
// folder that lives as long as this object. Trust the CA per request
// (`request.setSslConfiguration(certificates.clientConfiguration())`); never
// switch verification off.
class TestCertificates
{
public:
    // Runs openssl; false (with a warning that says why) when anything fails.
    bool generate();

    QSslCertificate caCertificate() const { return m_caCertificate; }
    // The CA certificate's PEM text and the file that holds it.
    QByteArray caPem() const { return m_caCertificate.toPem(); }
    QString caFilePath() const;

    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }

    // Qt's default client configuration with the CA added to its CA list.
    QSslConfiguration clientConfiguration() const;

private:
    QTemporaryDir m_dir;
    QSslCertificate m_caCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};
