/*
 * Fetches one URL and holds its bytes and the list of objects waiting for them. The owner calls
 * start() once, may add waiting objects until the end, and reads the results when finished()
 * arrives. That signal comes after success and failure alike; only the empty data marks a failure.
 */
#include "impl/web_resource_downloader.h"

#include "web_resource_cache.h"

#include "logged_network_access_manager.h"
#include "reply_body_limit.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace web_resource_cache {

WebResourceDownloader::WebResourceDownloader(const QUrl& resourceUrl,
                                             QNetworkAccessManager* networkAccessManager,
                                             QObject* parent)
    : QObject(parent)
    , m_resourceUrl(resourceUrl)
    , m_networkAccessManager(networkAccessManager)
{}

WebResourceDownloader::~WebResourceDownloader()
{
    if (m_reply) {
        // abort() emits finished() synchronously, so the connection is cut first, or the slot
        // would run during destruction.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

QString WebResourceDownloader::logText(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

void WebResourceDownloader::addResourceNeedy(QObject* resourceNeedy)
{
    if (m_resourceNeedies.contains(resourceNeedy)) {
        qCritical("Duplicated resourceNeedy");
        return;
    }
    m_resourceNeedies.append(resourceNeedy);
    // Keeps dangling pointers out of the list handed on at the end.
    connect(resourceNeedy, &QObject::destroyed, this,
            &WebResourceDownloader::onResourceNeedyDestroyed);
}

void WebResourceDownloader::onResourceNeedyDestroyed(QObject* resourceNeedy)
{
    // The object is already being destroyed, so only its address is compared.
    m_resourceNeedies.removeAll(resourceNeedy);
}

void WebResourceDownloader::start()
{
    QNetworkRequest request(m_resourceUrl);
    // The profile's access manager logs each request under its number.
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    // The manager must be non-null here; the cache checks it before creating a downloader.
    m_reply = m_networkAccessManager->get(request);
    // A preview is a picture, not a whole disk image.
    ReplyBodyLimit::watch(m_reply, WebResourceCache::maxResourceBytes);
    connect(m_reply, &QNetworkReply::finished, this,
            &WebResourceDownloader::onNetworkReplyFinished);
}

void WebResourceDownloader::onNetworkReplyFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // A body that arrived whole before its size was noticed is refused too.
    if (reply->error() != QNetworkReply::NoError ||
        reply->bytesAvailable() > WebResourceCache::maxResourceBytes)
        qDebug().noquote() << "Cannot download resource:" << logText(m_resourceUrl);
    else
        m_resourceData = reply->readAll();
    // Deferred because the reply is still emitting. Clearing m_reply keeps the destructor from
    // aborting it, and finished() comes last, when the data is settled.
    reply->deleteLater();
    m_reply = nullptr;
    emit finished();
}

} // namespace web_resource_cache
