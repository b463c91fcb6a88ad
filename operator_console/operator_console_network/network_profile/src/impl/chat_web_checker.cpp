/*
 * Probes one chat server and judges the answer. start() builds the request and hands the reply to
 * the base class, whose finished signal leads to onFinished(). Only a 1x1 GIF makes that emit
 * chatWebRevived; after any other outcome the server simply stays marked bad in the selector.
 */
#include "impl/chat_web_checker.h"

#include "logged_network_access_manager.h"
#include "network_profile_needs.h"
#include "time/clock.h"
#include "url_query_builder.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace network_profile_impl {

namespace {

// The low byte comes first: 2C 01 gives 44 + 256 = 300. The casts to quint8 keep a byte of 80 or
// more from being sign-extended where char is signed. The caller must make sure that at + 1 lies
// inside the data.
quint16 littleEndian16(const QByteArray& data, int at)
{
    return quint16(quint8(data.at(at)) | quint8(data.at(at + 1)) << 8);
}

} // namespace

ChatWebChecker::ChatWebChecker(const ChatWebConfig& chatWebConfig, NetworkProfileNeeds* needs)
    : NetworkReplyHandler(nullptr)
    , m_chatWebConfig(chatWebConfig)
    , m_needs(needs)
{
    setMaximumBodySize(maxReplyBodyBytes);
    setObjectName(QStringLiteral("ChatWebChecker"));
    connect(this, &NetworkReplyHandler::finished, this, &ChatWebChecker::onFinished);
}

QNetworkRequest ChatWebChecker::createRequest() const
{
    const NetworkProfileUrlConfig& urlConfig = m_chatWebConfig.m_httpCmdUrlConfig;
    // The account name is one encoded segment, so "/", "?" or "#" in it cannot
    // reach another path or the query.
    const QString path = urlConfig.m_pathPrefix + QStringLiteral("/check/") +
                         QString::fromLatin1(QUrl::toPercentEncoding(m_needs->accountName())) +
                         QStringLiteral("/operator");
    QString urlText = QStringLiteral("http://") + urlConfig.m_address;
    // Port 80 is the default for http and is left out of the URL.
    if (urlConfig.m_port != 80)
        urlText += QLatin1Char(':') + QString::number(urlConfig.m_port);
    QUrl url(urlText + path, QUrl::TolerantMode);

    UrlQueryBuilder()
        .add(QStringLiteral("connection-id"), m_needs->connectionId())
        .add(QStringLiteral("time"), QString::number(Clock::currentMSecsSinceEpoch()))
        .applyTo(url);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    // Replaces the Host value that Qt would take from the URL, so the address connected to and the
    // host name sent can differ.
    if (!urlConfig.m_hostHeader.isEmpty())
        request.setRawHeader("Host", urlConfig.m_hostHeader.toUtf8());
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    return request;
}

void ChatWebChecker::start()
{
    QNetworkReply* reply = m_needs->networkAccessManager()->get(createRequest());
    startAndDeleteLater(reply, inactivityTimeoutMillis);
}

void ChatWebChecker::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError)
        return;
    // Six bytes of signature and two 16-bit numbers make ten, so the reads below reach index 9 at
    // most.
    if (data.size() >= 10 && data.startsWith("GIF89a")) {
        // The logical screen size of the image.
        if (littleEndian16(data, 6) == 1 && littleEndian16(data, 8) == 1)
            emit chatWebRevived(m_chatWebConfig.m_chatWebId);
        return;
    }
    qCritical().noquote() << "Invalid response: [pre]" + QString::fromUtf8(data) + "[/pre]";
}

} // namespace network_profile_impl

#include "moc_chat_web_checker.cpp"
