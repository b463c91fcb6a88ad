#include "impl/resources.h"

#include <QDebug>
#include <QFile>
#include <QString>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initQtauxNetworkResources()
{
    Q_INIT_RESOURCE(qtaux_network);
}

static void cleanupQtauxNetworkResources()
{
    Q_CLEANUP_RESOURCE(qtaux_network);
}

namespace {

const char CaCertificatesBundlePath[] = ":/qtaux_network_impl/ca_certificates_bundle.crt";

// A static library's resources are not registered unless something asks for them.
struct ResourceRegistration
{
    ResourceRegistration() { initQtauxNetworkResources(); }
    ~ResourceRegistration() { cleanupQtauxNetworkResources(); }
} resourceRegistration;

} // namespace

namespace qtaux_network_impl {

Resources& Resources::instance()
{
    static Resources resources;
    return resources;
}

Resources::Resources()
{
    initQtauxNetworkResources();
    const QString path = QString::fromLatin1(CaCertificatesBundlePath);
    if (!readAll(path, &caCertificatesBundle))
        qCritical() << "Cannot read file:" << path << ", SSL connections may not work properly.";
}

bool readAll(const QString& path, QByteArray* data)
{
    QFile file(path);
    if (!file.exists()) {
        qCritical() << "File does not exist:" << path << ".";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open file:" << path << ".";
        return false;
    }
    QByteArray content;
    char block[16384];
    for (;;) {
        const qint64 count = file.read(block, sizeof block);
        if (count < 0) {
            qCritical() << "file.read(..) failed;";
            return false;
        }
        if (count == 0)
            break;
        content.append(block, count);
    }
    *data = content;
    return true;
}

} // namespace qtaux_network_impl
