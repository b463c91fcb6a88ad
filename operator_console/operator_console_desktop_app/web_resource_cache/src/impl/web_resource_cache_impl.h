/*
 * Declares the in-memory cache that keeps a URL either among the running downloads or among the
 * finished ones.
 */
#pragma once

#include "web_resource_cache.h"

#include <QHash>
#include <QPointer>

namespace web_resource_cache {

class WebResourceDownloader;

class WebResourceCacheImpl : public WebResourceCache
{
    Q_OBJECT

public:
    WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager, QObject* parent);

    QByteArray webResource(const QUrl& resourceUrl, QObject* resourceNeedy) override;

    // Only http and https addresses are fetched.
    static bool isFetchable(const QUrl& url);

private slots:
    void onWebResourceDownloaderFinished();

private:
    // Becomes null if the manager is destroyed first; new URLs then fail at once.
    QPointer<QNetworkAccessManager> m_networkAccessManager;
    QHash<QUrl, QByteArray> m_loaded;
    // The downloaders are children of the cache.
    QHash<QUrl, WebResourceDownloader*> m_running;
};

} // namespace web_resource_cache
