/*
 * Sends one get-checksum request for a byte offset and turns the reply body into a number. start()
 * keeps the reply in m_networkReply, which also marks the request as running; the finished slot
 * takes it out, schedules this object's deletion and emits done. A network error and an unreadable
 * number both end as done with checksum 0 and a message.
 */
#include "impl/live_update_checksum_getter.h"

#include "impl/live_update_request.h"
#include "prime/string_util.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace live_update_impl {

LiveUpdateChecksumGetter::LiveUpdateChecksumGetter(const LiveUpdateConfig& config, qint64 offset,
                                                   QNetworkAccessManager* networkAccessManager,
                                                   QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_offset(offset)
    , m_networkAccessManager(networkAccessManager)
{}

LiveUpdateChecksumGetter::~LiveUpdateChecksumGetter()
{
    // The reply may still be running when the owner goes away, so its signals are cut first and
    // cannot reach a half-destroyed object.
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        m_networkReply->deleteLater();
    }
}

void LiveUpdateChecksumGetter::start()
{
    if (m_networkReply) {
        qCritical() << "LiveUpdateChecksumGetter::start called twice";
        return;
    }
    QNetworkRequest request = createLiveUpdateRequest(m_config, QStringLiteral("get-checksum"));
    addQueryItem(QStringLiteral("offset"), QString::number(m_offset), &request);
    m_networkReply = sendLiveUpdateRequest(m_networkAccessManager, request, maxReplyBodyBytes);
    connect(m_networkReply, &QNetworkReply::finished, this,
            &LiveUpdateChecksumGetter::onNetworkReplyFinished);
}

void LiveUpdateChecksumGetter::onNetworkReplyFinished()
{
    // Scheduled first so that every return below is covered. Deletion waits for the event loop, so
    // the emits further down still run on a live object.
    deleteLater();
    QNetworkReply* reply = m_networkReply;
    m_networkReply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        const QString errorMessage =
            QStringLiteral("Cannot obtain checksum from live update server. Please check your "
                           "network connection and try again.");
        qCritical().noquote() << errorMessage;
        emit done(0, true, errorMessage);
        return;
    }
    // Reads at most 1025 bytes, which also bounds the text quoted in the error below. Trimming
    // lets a body such as "42" plus a newline parse as 42.
    const QString text = QString::fromUtf8(reply->read(maxReplyBodyBytes + 1)).trimmed();
    qint64 checksum = 0;
    if (StringUtil::parseInt64(text, checksum, 10)) {
        emit done(checksum, false, QString());
        return;
    }
    const QString errorMessage =
        QStringLiteral("Cannot parse checksum returned by live update server: \"") + text +
        QStringLiteral("\".");
    qCritical().noquote() << errorMessage;
    emit done(0, true, errorMessage);
}

} // namespace live_update_impl

#include "moc_live_update_checksum_getter.cpp"
