/*
 * Answers requests from two maps keyed by URL: bytes already loaded, and downloads still running.
 * A URL found in neither starts a downloader, and later askers join it. When it ends, the URL
 * moves from the running map to the loaded one and the signal goes out. Failures are stored as
 * empty arrays, so they are not tried again.
 */
#include "impl/web_resource_cache_impl.h"

#include "impl/web_resource_downloader.h"

#include <QDebug>

namespace web_resource_cache {

WebResourceCacheImpl::WebResourceCacheImpl(QNetworkAccessManager* networkAccessManager,
                                           QObject* parent)
    : WebResourceCache(parent)
    , m_networkAccessManager(networkAccessManager)
{}

bool WebResourceCacheImpl::isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QByteArray WebResourceCacheImpl::webResource(const QUrl& resourceUrl, QObject* resourceNeedy)
{
    // Tests for the entry, not for its bytes: an empty array here is a remembered failure.
    const auto loaded = m_loaded.constFind(resourceUrl);
    if (loaded != m_loaded.constEnd())
        return loaded.value();
    WebResourceDownloader* downloader = m_running.value(resourceUrl);
    if (!downloader) {
        // A crafted address must not show a local file or any other source:
        // it fails at once, as a download that failed.
        if (!isFetchable(resourceUrl) || !m_networkAccessManager) {
            qDebug().noquote() << "Cannot download resource:"
                               << WebResourceDownloader::logText(resourceUrl);
            // No webResourceLoaded follows on this path.
            m_loaded.insert(resourceUrl, QByteArray());
            return QByteArray();
        }
        downloader = new WebResourceDownloader(resourceUrl, m_networkAccessManager, this);
        m_running.insert(resourceUrl, downloader);
        connect(downloader, &WebResourceDownloader::finished, this,
                &WebResourceCacheImpl::onWebResourceDownloaderFinished);
        downloader->start();
    }
    // A null asker still starts the download. Repeats are filtered here because addResourceNeedy
    // reports them as critical.
    if (resourceNeedy && !downloader->resourceNeedies().contains(resourceNeedy))
        downloader->addResourceNeedy(resourceNeedy);
    return QByteArray();
}

void WebResourceCacheImpl::onWebResourceDownloaderFinished()
{
    auto* downloader = qobject_cast<WebResourceDownloader*>(sender());
    if (!downloader)
        return;
    const QUrl url = downloader->resourceUrl();
    // Both maps are updated before the signal, so a slot asking again gets the stored result.
    // Deletion is deferred because the downloader is still emitting.
    m_running.remove(url);
    downloader->deleteLater();
    m_loaded.insert(url, downloader->resourceData());
    emit webResourceLoaded(url, downloader->resourceData(), downloader->resourceNeedies());
}

} // namespace web_resource_cache
