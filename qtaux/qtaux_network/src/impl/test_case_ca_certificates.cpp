/*
 * Loads extra CA certificates from files named in the test-case configuration. One step takes the
 * paths from the configuration, the next checks and parses each file by itself, so a refused file
 * leaves the others in effect and the result may be empty.
 */
#include "impl/test_case_ca_certificates.h"

#include "test_case/test_case_config.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslCertificateExtension>
#include <QVariantMap>

#include <algorithm>

#include <unistd.h>

namespace qtaux_network_impl {

namespace {

bool isCertificateAuthority(const QSslCertificate& certificate)
{
    for (const QSslCertificateExtension& extension : certificate.extensions()) {
        if (extension.name() == QLatin1String("basicConstraints"))
            return extension.value().toMap().value(QStringLiteral("ca")).toBool();
    }
    // Without a basicConstraints extension a certificate does not count as an authority.
    return false;
}

// A trusted root changes what the whole program believes: only a plain file
// that the user owns, named by its full path.
bool isAcceptableFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile follows a link to its target, so links need the separate isSymLink test.
    return info.isAbsolute() && info.isFile() && !info.isSymLink() && info.ownerId() == getuid();
}

} // namespace

QStringList testCaseCaCertificateFiles()
{
    // The paths are the keys of the section; the values beside them are not used.
    return TestCaseConfig::instance()->section(QStringLiteral("certificates")).values.keys();
}

QList<QSslCertificate> caCertificatesFromFiles(const QStringList& paths)
{
    QList<QSslCertificate> result;
    for (const QString& path : paths) {
        if (!isAcceptableFile(path)) {
            qCritical() << "Refused CA certificate file (not a regular file of the user's own):"
                        << path;
            continue;
        }
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
        // The empty test is needed because all_of is true for an empty list. One non-authority
        // refuses the whole file: two CAs and one server certificate add nothing.
        if (certificates.isEmpty() ||
            !std::all_of(certificates.begin(), certificates.end(), &isCertificateAuthority)) {
            qCritical() << "Refused CA certificate file (no certificate authority):" << path;
            continue;
        }
        qInfo() << "CA certificates added from the test-case overrides:" << path;
        result += certificates;
    }
    return result;
}

QList<QSslCertificate> caCertificatesFromTestCaseConfig()
{
    return caCertificatesFromFiles(testCaseCaCertificateFiles());
}

} // namespace qtaux_network_impl
