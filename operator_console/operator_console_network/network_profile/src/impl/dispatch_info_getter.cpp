/*
 * Fetches an account's network profile from one dispatcher with a single HTTP GET. start() builds
 * the request through createRequest() and hands the reply to the inherited handler, which reports
 * the outcome and then deletes the object, so a getter must be created with new and started once.
 * The account name, connection id and network manager are read from the needs object, which
 * therefore has to be alive when start() runs.
 */
#include "impl/dispatch_info_getter.h"

#include "built_in_hosts.h"
#include "logged_network_access_manager.h"
#include "network_profile_needs.h"
#include "time/clock.h"
#include "url_query_builder.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace network_profile_impl {

DispatchInfoGetter::DispatchInfoGetter(const QString& dispatcherHost, int serialVersionId,
                                       int cdsid, NetworkProfileNeeds* needs)
    : NetworkReplyHandler(nullptr)
    , m_dispatcherHost(dispatcherHost)
    , m_serialVersionId(serialVersionId)
    , m_cdsid(cdsid)
    , m_needs(needs)
{
    setMaximumBodySize(maxReplyBodyBytes);
    setObjectName(QStringLiteral("DispatchInfoGetter"));
}

QNetworkRequest DispatchInfoGetter::createRequest() const
{
    // For the account "a/b" the finished path is /refer/a%2Fb/operator/cweb.xml: the slash inside
    // the name stays escaped.
    QUrl url(QStringLiteral("http://") + m_dispatcherHost + QStringLiteral("/refer"),
             QUrl::TolerantMode);
    // The account name is one encoded segment, so "/", "?" or "#" in it cannot
    // reach another path or the query.
    url.setPath(url.path(QUrl::FullyEncoded) + QLatin1Char('/') +
                    QString::fromLatin1(QUrl::toPercentEncoding(m_needs->accountName())) +
                    QStringLiteral("/operator/cweb.xml"),
                QUrl::TolerantMode);

    UrlQueryBuilder query;
    // The time in milliseconds makes the URL differ from one poll to the next, so a cache that
    // looks up by URL finds no earlier answer.
    query.add(QStringLiteral("time"), QString::number(Clock::currentMSecsSinceEpoch()));
    query.add(QStringLiteral("cdsid"), QString::number(m_cdsid));
    if (m_serialVersionId != -1)
        query.add(QStringLiteral("serial-version-id"), QString::number(m_serialVersionId));
    query.add(QStringLiteral("connection-id"), m_needs->connectionId());
    query.applyTo(url);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    // The address entry reaches a named dispatcher without a name lookup.
    if (url.host() == BuiltInHosts::dispatcherAddress)
        request.setRawHeader("Host", QByteArray(BuiltInHosts::dispatcherHost2.data(),
                                                BuiltInHosts::dispatcherHost2.size()));
    LoggedNetworkAccessManager::assignNetworkRequestId(request);
    return request;
}

void DispatchInfoGetter::start()
{
    QNetworkReply* reply = m_needs->networkAccessManager()->get(createRequest());
    startAndDeleteLater(reply, inactivityTimeoutMillis);
}

} // namespace network_profile_impl

#include "moc_dispatch_info_getter.cpp"
