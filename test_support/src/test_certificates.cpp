/*
 * Creates the certificates for a TLS test once and keeps them in memory for both the server and
 * the client side; generate() has to succeed before the rest is of use.
 */
#include "test_certificates.h"

#include "loopback_certificates.h"

bool TestCertificates::generate()
{
    if (!m_dir.isValid())
        return false;
    LoopbackCertificates::Options options;
    options.caCommonName = QStringLiteral("Quillmere Test CA");
    options.serverCommonName = QStringLiteral("127.0.0.1");
    options.warningPrefix = QStringLiteral("TestCertificates");
    const std::optional<LoopbackCertificates> made =
        LoopbackCertificates::make(m_dir.path(), options);
    if (!made)
        return false;
    m_caCertificate = made->caCertificate;
    m_serverCertificate = made->serverCertificate;
    m_serverKey = made->serverKey;
    return true;
}

QString TestCertificates::caFilePath() const
{
    return m_dir.filePath("ca.crt");
}

QSslConfiguration TestCertificates::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The CA is added to a copy, so the process-wide default configuration does not come to trust
    // it.
    configuration.addCaCertificate(m_caCertificate);
    return configuration;
}
