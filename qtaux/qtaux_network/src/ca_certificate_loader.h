#pragma once

#include <QList>

class QByteArray;
class QSslCertificate;
class QString;

// Adds the root certificates the program carries, and the system's bundle, to
// Qt's default SSL configuration. Called once at start, before any network
// access manager exists.
class CaCertificateLoader
{
public:
    static void loadExtraCaCertificates();

    static QList<QSslCertificate> createCaCertificatesFromApplicationBundle();
    static QList<QSslCertificate> createCaCertificatesFromSystemBundles();
    static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString& path);
    // Every certificate in `data` read as PEM, then every one read as DER, without duplicates.
    static QList<QSslCertificate> createCaCertificatesFromData(const QByteArray& data);
};
