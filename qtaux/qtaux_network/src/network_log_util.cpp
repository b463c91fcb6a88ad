/*
 * Builds the text forms of requests, replies, proxies, SSL errors and authenticators that go to
 * the log. The overloads of describe nest: a reply's text contains its request's, and an error
 * list joins the texts of its errors. URLs and reply error strings pass through the masking
 * functions of qtaux_network_impl before they enter a text, so new output with a URL in it must
 * take the same way. The functions keep no state between calls.
 */
#include "network_log_util.h"

#include "impl/network_log_masking.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QSslPreSharedKeyAuthenticator>
#include <QStringList>

namespace {

const QString NullText = QStringLiteral("nullptr");

// Works only for enums known to Qt's meta-object system. A value without a key is printed as its
// number, so an unfamiliar code still shows in the log.
template <typename Enum>
QString enumeratorName(Enum value)
{
    if (const char* key = QMetaEnum::fromType<Enum>().valueToKey(int(value)))
        return QString::fromLatin1(key);
    return QString::number(int(value));
}

} // namespace

namespace NetworkLogUtil {

QString toString(QNetworkReply* reply)
{
    // Without this test a null reply would give "NETWORK_ERROR: nullptr", as describe handles null
    // itself. The prefix does not depend on the reply's error state.
    if (!reply)
        return NullText;
    return QStringLiteral("NETWORK_ERROR: ") + describe(reply);
}

QString describe(QNetworkReply* reply)
{
    if (!reply)
        return NullText;
    QString text = QStringLiteral("QNetworkReply[request=") + describe(reply->request());
    // A reply without an error prints only its request. Qt's error strings can quote the request
    // URL, so the string is masked as well.
    if (reply->error() != QNetworkReply::NoError) {
        text += QStringLiteral(", error=") + networkErrorName(reply->error()) +
                QStringLiteral(", errorString=") + qtaux_network_impl::maskedErrorString(reply);
    }
    return text + QLatin1Char(']');
}

QString maskedUrlText(const QUrl& url)
{
    // The namespace must be written out: an unqualified call would find this function again and
    // recurse without end.
    return qtaux_network_impl::maskedUrlText(url);
}

QString describe(const QNetworkRequest& request)
{
    const QVariant id = request.attribute(QNetworkRequest::User);
    QString text = QStringLiteral("QNetworkRequest[");
    // Tests for null, not zero, so id 0 is printed; a request without an id starts directly with
    // "url=".
    if (!id.isNull())
        text += QStringLiteral("id=") + QString::number(id.toInt()) + QStringLiteral(", ");
    return text + QStringLiteral("url=") + qtaux_network_impl::maskedUrlText(request.url()) +
           QLatin1Char(']');
}

QString describe(const QNetworkProxy& proxy)
{
    // A password prints as six asterisks whatever its length, and an empty one prints as nothing,
    // so the log still tells whether one is set.
    return QStringLiteral("QNetworkProxy[type=") + proxyTypeName(proxy.type()) +
           QStringLiteral(", hostName=") + proxy.hostName() + QStringLiteral(", port=") +
           QString::number(proxy.port()) + QStringLiteral(", user=") + proxy.user() +
           QStringLiteral(", password=") +
           (proxy.password().isEmpty() ? QString() : QStringLiteral("******")) + QLatin1Char(']');
}

QString describe(const QSslError& error)
{
    return QStringLiteral("QSslError[error=") + sslErrorName(error.error()) +
           QStringLiteral(", errorString=") + error.errorString() + QLatin1Char(']');
}

// An empty list gives "{}", two errors give "{QSslError[...], QSslError[...]}".
QString describe(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(describe(error));
    return QLatin1Char('{') + texts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString describe(QAuthenticator* authenticator)
{
    // Neither user nor password: both belong to the operator's login.
    return authenticator ? QStringLiteral("QAuthenticator[]") : NullText;
}

QString describe(QSslPreSharedKeyAuthenticator* authenticator)
{
    if (!authenticator)
        return NullText;
    // The identity is raw bytes, so it is printed in hex: the bytes "ab" become 6162. The key
    // itself is left out.
    return QStringLiteral("QSslPreSharedKeyAuthenticator[identity=") +
           QString::fromLatin1(authenticator->identity().toHex()) + QLatin1Char(']');
}

QString networkErrorName(QNetworkReply::NetworkError error)
{
    return enumeratorName(error);
}

QString proxyTypeName(QNetworkProxy::ProxyType type)
{
    // With no default label, a compiler that checks switches can point out a new enumerator; until
    // it has a case, its number is returned.
    switch (type) {
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("DefaultProxy");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("Socks5Proxy");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("NoProxy");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HttpProxy");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("HttpCachingProxy");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("FtpCachingProxy");
    }
    return QString::number(int(type));
}

QString reachabilityName(QNetworkInformation::Reachability reachability)
{
    switch (reachability) {
    case QNetworkInformation::Reachability::Unknown:
        return QStringLiteral("QNetworkInformation::Reachability::Unknown");
    case QNetworkInformation::Reachability::Disconnected:
        return QStringLiteral("QNetworkInformation::Reachability::Disconnected");
    case QNetworkInformation::Reachability::Local:
        return QStringLiteral("QNetworkInformation::Reachability::Local");
    case QNetworkInformation::Reachability::Site:
        return QStringLiteral("QNetworkInformation::Reachability::Site");
    case QNetworkInformation::Reachability::Online:
        return QStringLiteral("QNetworkInformation::Reachability::Online");
    }
    // A value outside the enumerators gives an empty string here, not a number as in
    // proxyTypeName.
    return QString();
}

QString sslErrorName(QSslError::SslError error)
{
    return enumeratorName(error);
}

QString toTimeString(const NetworkLogRecord& record)
{
    // The date is not shown, so records from different days can carry the same time.
    return QDateTime::fromMSecsSinceEpoch(record.m_time)
               .toLocalTime()
               .toString(QStringLiteral("HH:mm:ss:zzz")) +
           QStringLiteral(" - ") + record.m_text;
}

} // namespace NetworkLogUtil
