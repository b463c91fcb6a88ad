#include "impl/resources.h"

#include "misc/file_util.h"

#include <QDebug>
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
    if (!FileUtil::readAll(path, &caCertificatesBundle))
        qCritical() << "Cannot read file:" << path << ", SSL connections may not work properly.";
}

} // namespace qtaux_network_impl
