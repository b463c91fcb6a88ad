/*
 * Aborts replies whose body passes a limit and marks them with a dynamic property, so that a
 * receiver of finished can tell this abort from another cancellation.
 */
#include "reply_body_limit.h"

#include "network_log_util.h"

#include <QDebug>
#include <QNetworkReply>
#include <QObject>
#include <QVariant>

namespace ReplyBodyLimit {

namespace {

const char* const abandonedProperty = "replyBodyLimitAbandoned";

void abandon(QNetworkReply* reply, qint64 maxBytes)
{
    // A finished reply has nothing left to abort and stays unmarked.
    if (reply->isFinished())
        return;
    qCritical().noquote() << "Reply body larger than" << QString::number(maxBytes)
                          << "bytes abandoned:" << NetworkLogUtil::describe(reply);
    // Set before abort, which can emit finished at once; its receivers may already ask
    // wasAbandoned.
    reply->setProperty(abandonedProperty, true);
    reply->abort();
}

} // namespace

void watch(QNetworkReply* reply, qint64 maxBytes)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        bool ok = false;
        const qint64 announced =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        // Without a usable length ok is false, and only the received bytes decide. With a limit of
        // 1000, 1000 passes and 1001 aborts.
        if (ok && announced > maxBytes)
            abandon(reply, maxBytes);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes)
                             abandon(reply, maxBytes);
                     });
}

bool wasAbandoned(const QNetworkReply* reply)
{
    return reply->property(abandonedProperty).toBool();
}

} // namespace ReplyBodyLimit
