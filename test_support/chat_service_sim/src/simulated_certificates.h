#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

namespace chat_service_sim {

// The simulated service's TLS identity: a throwaway certificate authority that
// may only vouch for 127.0.0.0/8 and localhost, and a server certificate it
// signed for "localhost" and 127.0.0.1. Made with the `openssl` command in a
// folder of the caller's (created private); the console trusts the CA file,
// nothing turns verification off.
class SimulatedCertificates
{
public:
    // Writes ca.crt, server.crt and server.key into `folder`; false (with a
    // warning that says why) when anything fails.
    bool generate(const QString& folder);
    // Those of an earlier run in `folder` while they have a day left, else new ones.
    bool keepOrGenerate(const QString& folder);

    QString caFilePath() const { return m_caFilePath; }
    QSslCertificate caCertificate() const { return m_caCertificate; }
    // What a chat server of the service presents.
    QSslConfiguration serverConfiguration() const;

private:
    QString m_folder;
    QString m_caFilePath;
    QSslCertificate m_caCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

} // namespace chat_service_sim
