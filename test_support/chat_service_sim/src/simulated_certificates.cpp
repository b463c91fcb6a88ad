/*
 * Obtains a certificate authority and server pair for one folder through LoopbackCertificates, and
 * turns the server pair into a TLS configuration. One of the two loading methods has to succeed
 * before serverConfiguration() has a certificate and key to hand out. The certificate members
 * change only once a complete set is there, so a failed call keeps the earlier ones, though
 * m_folder may already name the new folder.
 */
#include "simulated_certificates.h"

#include "loopback_certificates.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace chat_service_sim {

bool SimulatedCertificates::generate(const QString& folder)
{
    m_folder = QDir(folder).absolutePath();
    // mkpath also succeeds when the folder exists, so an existing folder is narrowed to owner-only
    // access too.
    if (!QDir().mkpath(m_folder) ||
        !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning() << "SimulatedCertificates: cannot make the private folder" << m_folder;
        return false;
    }
    // The keys land in the private folder, whatever mode openssl gives them.
    LoopbackCertificates::Options options;
    options.caCommonName = QStringLiteral("Quillmere Simulated Service CA");
    options.serverCommonName = QStringLiteral("localhost");
    options.validDays = 30;
    options.nameConstrained = true;
    options.warningPrefix = QStringLiteral("SimulatedCertificates");
    const std::optional<LoopbackCertificates> made = LoopbackCertificates::make(m_folder, options);
    if (!made)
        return false;
    m_caFilePath = made->caFilePath;
    m_caCertificate = made->caCertificate;
    m_serverCertificate = made->serverCertificate;
    m_serverKey = made->serverKey;
    return true;
}

bool SimulatedCertificates::keepOrGenerate(const QString& folder)
{
    const std::optional<LoopbackCertificates> earlier = LoopbackCertificates::load(folder);
    // The empty check comes first because the others dereference `earlier`. Either certificate can
    // force a new set: one with 20 hours left is replaced, one with 30 hours is kept.
    if (!earlier ||
        earlier->serverCertificate.expiryDate() < QDateTime::currentDateTimeUtc().addDays(1) ||
        earlier->caCertificate.expiryDate() < QDateTime::currentDateTimeUtc().addDays(1))
        return generate(folder);
    m_folder = QDir(folder).absolutePath();
    m_caFilePath = earlier->caFilePath;
    m_caCertificate = earlier->caCertificate;
    m_serverCertificate = earlier->serverCertificate;
    m_serverKey = earlier->serverKey;
    return true;
}

QSslConfiguration SimulatedCertificates::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_serverCertificate);
    configuration.setPrivateKey(m_serverKey);
    return configuration;
}

} // namespace chat_service_sim
