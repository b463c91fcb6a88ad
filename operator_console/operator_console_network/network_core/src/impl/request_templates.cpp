/*
 * Builds the request for each kind of traffic with the chat server. Each public method picks a URL
 * config and a path, and createRequest joins them and sets the common headers. The script stream
 * uses the js config, while polls, commands and uploads share the cmd config.
 */
#include "impl/request_templates.h"

#include <QDebug>
#include <QNetworkRequest>
#include <QUrl>

namespace network_core_impl {

RequestTemplates::RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName,
                                   bool isSslSecured)
    : m_chatWebConfig(chatWebConfig)
    , m_accountName(accountName)
    , m_isSslSecured(isSslSecured)
{}

QNetworkRequest RequestTemplates::jsStreamRequestTemplate() const
{
    return createRequest(jsUrlConfig(), accountPath(QStringLiteral("jsstream")),
                         "m_chatWebConfig.isEmpty()");
}

QNetworkRequest RequestTemplates::pollRequestTemplate() const
{
    return createRequest(cmdUrlConfig(), accountPath(QStringLiteral("poll")),
                         "chatWebConfig.isEmpty()");
}

QNetworkRequest RequestTemplates::commandRequestTemplate() const
{
    return createRequest(cmdUrlConfig(), accountPath(QStringLiteral("command")),
                         "m_chatWebConfig.isEmpty()");
}

QNetworkRequest RequestTemplates::fileTransferRequestTemplate() const
{
    // The one path that does not carry the account name.
    return createRequest(cmdUrlConfig(), QStringLiteral("/file-transfer/upload"),
                         "m_chatWebConfig.isEmpty()");
}

const NetworkProfileUrlConfig& RequestTemplates::jsUrlConfig() const
{
    // The choice is made before createRequest tests for a null chat server, so only a reference is
    // taken here and no field of the URL config is read.
    return m_isSslSecured ? m_chatWebConfig.m_httpsJsUrlConfig : m_chatWebConfig.m_httpJsUrlConfig;
}

const NetworkProfileUrlConfig& RequestTemplates::cmdUrlConfig() const
{
    return m_isSslSecured ? m_chatWebConfig.m_httpsCmdUrlConfig
                          : m_chatWebConfig.m_httpCmdUrlConfig;
}

// Both values are put in by a single arg call, which does not scan inserted text again, so a "%2F"
// in the encoded name is not taken for the marker "%2". For the kind "poll" and the name "a b/c"
// the path is "/poll/a%20b%2Fc/operator".
QString RequestTemplates::accountPath(const QString& kind) const
{
    // One encoded segment: "/", "?", "#" or "%" in an account name cannot
    // reach another path or the query. Plain names pass unchanged.
    return QStringLiteral("/%1/%2/operator")
        .arg(kind, QString::fromLatin1(QUrl::toPercentEncoding(m_accountName)));
}

QNetworkRequest RequestTemplates::createRequest(const NetworkProfileUrlConfig& urlConfig,
                                                const QString& path,
                                                const char* nullConfigLogText) const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << nullConfigLogText;
        return QNetworkRequest();
    }
    const bool https = urlConfig.m_isSslSecured;
    QString urlText = https ? QStringLiteral("https://") : QStringLiteral("http://");
    urlText += urlConfig.m_address;
    // Only the default port of the chosen scheme is left out: 443 disappears from an https URL but
    // is written as ":443" in an http one.
    if (urlConfig.m_port != (https ? 443 : 80))
        urlText += QLatin1Char(':') + QString::number(urlConfig.m_port);
    // Prefix and path are joined as they are. The path brings its own leading slash, so a prefix
    // ending in one would double it.
    urlText += urlConfig.m_pathPrefix;
    urlText += path;

    QNetworkRequest request(QUrl(urlText, QUrl::TolerantMode));
    // The headers below speak HTTP/1.1: "Connection: close" and an explicit Host.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    request.setRawHeader("Cache-Control", "no-cache");
    // With no header configured, Qt derives Host from the URL.
    if (!urlConfig.m_hostHeader.isEmpty())
        request.setRawHeader("Host", urlConfig.m_hostHeader.toUtf8());
    return request;
}

} // namespace network_core_impl
