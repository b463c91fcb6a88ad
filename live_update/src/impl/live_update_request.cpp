/*
 * Builds and sends the GET requests of live update. The server path is checked first, then joined
 * with the command, and query items are appended one by one. A refused path yields a request with
 * an empty URL, which the later steps leave empty, so callers need no separate error path before
 * sending.
 */
#include "impl/live_update_request.h"

#include "live_update_config.h"
#include "network_log_util.h"
#include "reply_body_limit.h"
#include "test_case/test_case_config.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace live_update_impl {

QNetworkRequest createLiveUpdateRequest(const LiveUpdateConfig& config, const QString& command)
{
    if (!isAcceptedServerPath(config.liveUpdateServerPath)) {
        // A path may carry a password; the log gets it masked.
        qCritical().noquote() << "Live update server path refused, https expected:"
                              << NetworkLogUtil::maskedUrlText(
                                     QUrl(config.liveUpdateServerPath, QUrl::TolerantMode));
        return QNetworkRequest();
    }
    QString base = config.liveUpdateServerPath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QNetworkRequest request(QUrl(base + command, QUrl::TolerantMode));
    addQueryItem(QStringLiteral("target-platform"), config.applicationTargetPlatformId, &request);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    return request;
}

void addQueryItem(const QString& name, const QString& value, QUrl* url)
{
    UrlQueryBuilder().add(name, value).appendTo(*url);
}

void addQueryItem(const QString& name, const QString& value, QNetworkRequest* request)
{
    // A refused request stays without an address.
    if (request->url().isEmpty())
        return;
    // url() returns a copy, so the changed URL has to be set back on the request.
    QUrl url = request->url();
    addQueryItem(name, value, &url);
    request->setUrl(url);
}

QNetworkReply* sendLiveUpdateRequest(QNetworkAccessManager* networkAccessManager,
                                     const QNetworkRequest& request, qint64 maxReplyBodyBytes)
{
    QNetworkReply* reply = networkAccessManager->get(request);
    // Watching starts before control returns to the event loop, ahead of the body's arrival.
    ReplyBodyLimit::watch(reply, maxReplyBodyBytes);
    return reply;
}

bool isAcceptedServerPath(const QString& serverPath)
{
    const QUrl url(serverPath, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    // The diagnostics may point the console at a plain local service.
    const QString overridden = TestCaseConfig::instance()->value(
        QStringLiteral("live_update/liveUpdateServerPath"), QString());
    return url.scheme() == QLatin1String("http") && !overridden.isEmpty() &&
           overridden == serverPath;
}

} // namespace live_update_impl
