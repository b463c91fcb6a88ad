#include "ca_certificate_loader.h"

#include "misc/file_util.h"

#include "impl/resources.h"
#include "impl/test_case_ca_certificates.h"

#include <QDebug>
#include <QFileInfo>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>

#include <chrono>
#include <future>
#include <mutex>

#include <dlfcn.h>

namespace {

// Keeps the first copy of each certificate in place; returns how many were removed.
qsizetype removeDuplicates(QList<QSslCertificate>& certificates)
{
    QSet<QSslCertificate> seen;
    const qsizetype before = certificates.size();
    certificates.removeIf([&seen](const QSslCertificate& certificate) {
        if (seen.contains(certificate))
            return true;
        seen.insert(certificate);
        return false;
    });
    return before - certificates.size();
}

QStringList systemBundlePaths()
{
#if defined(Q_OS_LINUX)
    return {QStringLiteral("/etc/ssl/certs/ca-certificates.crt")};
#elif defined(Q_OS_MACOS) || defined(Q_OS_FREEBSD) || defined(Q_OS_OPENBSD) || defined(Q_OS_NETBSD)
    return {QStringLiteral("/etc/ssl/cert.pem")};
#else
    return {};
#endif
}

// True when every system bundle holds exactly `shipped`: the program ships a
// copy of the system's bundle, and parsing the same certificates twice takes a
// good part of the start.
bool systemBundlesAre(const QByteArray& shipped)
{
    for (const QString& path : systemBundlePaths()) {
        QByteArray data;
        if (QFileInfo(path).isFile() && (!FileUtil::readAll(path, &data) || data != shipped))
            return false;
    }
    return true;
}

// The OpenSSL 3 configuration of some systems loads only selected providers;
// without "default" no certificate chain can be checked. The library is opened
// here, on the loading thread, rather than linked: linked, it was loaded and
// relocated before the first frame, and nothing else at start needs it (the
// TLS back end opens the same library). The reference is dropped at exit
// (before OpenSSL's own clean-up, which was registered first), so that
// clean-up can free the provider.
void ensureDefaultOpensslProvider()
{
    struct DefaultProvider
    {
        using Load = void* (*)(void*, const char*);
        using Unload = int (*)(void*);

        DefaultProvider()
        {
            void* library = dlopen(QM_LIBCRYPTO_SONAME, RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                qCritical() << "Cannot open" << QM_LIBCRYPTO_SONAME << dlerror();
                return;
            }
            const auto load = reinterpret_cast<Load>(dlsym(library, "OSSL_PROVIDER_load"));
            unload = reinterpret_cast<Unload>(dlsym(library, "OSSL_PROVIDER_unload"));
            if (!load || !unload) {
                qCritical() << "No provider functions in" << QM_LIBCRYPTO_SONAME << dlerror();
                return;
            }
            provider = load(nullptr, "default");
        }
        ~DefaultProvider()
        {
            if (provider)
                unload(provider);
        }

        Unload unload = nullptr;
        void* provider = nullptr;
    };
    static DefaultProvider defaultProvider;
}

// The one loading in the background, and the test seams around it.
struct BackgroundLoading
{
    std::mutex mutex;
    std::shared_future<void> done;
    std::function<void()> beforeLoading;
    std::function<void()> onWait;
};

BackgroundLoading& backgroundLoading()
{
    // At exit its future waits for a loading still under way.
    static BackgroundLoading loading;
    return loading;
}

} // namespace

void CaCertificateLoader::loadExtraCaCertificates()
{
    addToDefaultConfiguration(qtaux_network_impl::caCertificatesFromTestCaseConfig());
}

void CaCertificateLoader::startLoadingExtraCaCertificates()
{
    // The overrides are objects of the calling thread; their files, like the
    // bundle, are parsed beside the start (the first parse loads the TLS back end).
    const QStringList overrideFiles = qtaux_network_impl::testCaseCaCertificateFiles();
    BackgroundLoading& loading = backgroundLoading();
    const std::lock_guard<std::mutex> lock(loading.mutex);
    loading.done =
        std::async(std::launch::async, [overrideFiles, beforeLoading = loading.beforeLoading] {
            if (beforeLoading)
                beforeLoading();
            addToDefaultConfiguration(qtaux_network_impl::caCertificatesFromFiles(overrideFiles));
        }).share();
}

void CaCertificateLoader::waitForExtraCaCertificates()
{
    BackgroundLoading& loading = backgroundLoading();
    std::shared_future<void> done;
    std::function<void()> onWait;
    {
        const std::lock_guard<std::mutex> lock(loading.mutex);
        done = loading.done;
        onWait = loading.onWait;
    }
    if (!done.valid() || done.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return;
    if (onWait)
        onWait();
    done.wait();
}

void CaCertificateLoader::setLoadingHooksForTesting(std::function<void()> beforeLoading,
                                                    std::function<void()> onWait)
{
    BackgroundLoading& loading = backgroundLoading();
    const std::lock_guard<std::mutex> lock(loading.mutex);
    loading.beforeLoading = std::move(beforeLoading);
    loading.onWait = std::move(onWait);
}

void CaCertificateLoader::addToDefaultConfiguration(const QList<QSslCertificate>& fromOverrides)
{
    ensureDefaultOpensslProvider();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> certificates = configuration.caCertificates();
    certificates += createCaCertificatesFromApplicationBundle();
    if (!systemBundlesAre(qtaux_network_impl::Resources::instance().caCertificatesBundle))
        certificates += createCaCertificatesFromSystemBundles();
    certificates += fromOverrides;
    if (const qsizetype removed = removeDuplicates(certificates); removed > 0)
        qDebug() << removed << "duplicated ca-certificates ignored.";

    configuration.setCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    qDebug() << QSslConfiguration::defaultConfiguration().caCertificates().size()
             << "ca-certificates are currently in the default SSL configuration.";
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromApplicationBundle()
{
    const QList<QSslCertificate> certificates = createCaCertificatesFromData(
        qtaux_network_impl::Resources::instance().caCertificatesBundle);
    if (certificates.isEmpty())
        qCritical() << "No ca-certificates created from bundle in app resources. SSL connections "
                       "may not work properly.";
    else
        qDebug() << certificates.size() << "created from bundle in app resources.";
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromSystemBundles()
{
    QList<QSslCertificate> certificates;
    for (const QString& path : systemBundlePaths()) {
        if (QFileInfo(path).isFile())
            certificates += createCaCertificatesFromBundleFile(path);
    }
    removeDuplicates(certificates);
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleFile(const QString& path)
{
    QByteArray data;
    if (!FileUtil::readAll(path, &data)) {
        qWarning() << "Cannot read file:" << path;
        return {};
    }
    const QList<QSslCertificate> certificates = createCaCertificatesFromData(data);
    if (certificates.isEmpty())
        qCritical() << "No ca-certificates created from bundle file:" << path;
    else
        qDebug() << certificates.size()
                 << "ca-certificates created from bundle bundle file:" << path;
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromData(const QByteArray& data)
{
    QList<QSslCertificate> certificates = QSslCertificate::fromData(data, QSsl::Pem);
    certificates += QSslCertificate::fromData(data, QSsl::Der);
    removeDuplicates(certificates);
    return certificates;
}
