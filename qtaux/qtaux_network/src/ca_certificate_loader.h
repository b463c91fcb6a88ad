#pragma once

#include <QList>

class QByteArray;
class QSslCertificate;
class QString;

#include <functional>

// Adds the root certificates the program carries, and the system's bundle, to
// Qt's default SSL configuration. Called once at start, before any network
// access manager exists.
class CaCertificateLoader
{
public:
    static void loadExtraCaCertificates();
    // The same on a thread of its own, so parsing the bundle keeps nobody
    // waiting at start; the test-case overrides are read here, on the
    // calling thread.
    static void startLoadingExtraCaCertificates();
    // Returns once the loading started above has finished, at once when it
    // has or when none was started. Every request waits here before it takes
    // the default SSL configuration (CaReadyNetworkAccessManager).
    static void waitForExtraCaCertificates();
    // Test seams: `beforeLoading` runs on the loading thread before it loads;
    // `onWait` on a waiting thread when it finds the loading still running.
    static void setLoadingHooksForTesting(std::function<void()> beforeLoading,
                                          std::function<void()> onWait);

    static QList<QSslCertificate> createCaCertificatesFromApplicationBundle();
    static QList<QSslCertificate> createCaCertificatesFromSystemBundles();
    static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString& path);
    // Every certificate in `data` read as PEM, then every one read as DER, without duplicates.
    static QList<QSslCertificate> createCaCertificatesFromData(const QByteArray& data);

private:
    static void addToDefaultConfiguration(const QList<QSslCertificate>& fromOverrides);
};
