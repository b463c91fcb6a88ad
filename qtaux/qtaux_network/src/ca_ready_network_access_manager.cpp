/*
 * Blocks the calling thread until the background loading of certificates is done, then passes the
 * request unchanged to the base class.
 */
#include "ca_ready_network_access_manager.h"

#include "ca_certificate_loader.h"

QNetworkReply* CaReadyNetworkAccessManager::createRequest(Operation op,
                                                          const QNetworkRequest& request,
                                                          QIODevice* outgoingData)
{
    CaCertificateLoader::waitForExtraCaCertificates();
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
