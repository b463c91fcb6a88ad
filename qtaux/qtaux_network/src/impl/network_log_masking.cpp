#include "impl/network_log_masking.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

namespace {

const QString Mask = QStringLiteral("******");

// A server's reason phrase is free text of any length; error records keep this much.
constexpr qsizetype MaxReasonPhraseLength = 512;

// Chat-server command batches carry the operator's login in "commands"; update
// checks name every account and operator of the installation in "accounts";
// file uploads carry the session's "connectionId".
bool isSecretQueryItem(const QString& encodedName)
{
    const QString name = QUrl::fromPercentEncoding(encodedName.toUtf8()).toLower();
    return name == QLatin1String("commands") || name == QLatin1String("accounts") ||
           name == QLatin1String("connectionid") || name.contains(QLatin1String("password")) ||
           name.contains(QLatin1String("passwd")) || name == QLatin1String("pwd") ||
           name == QLatin1String("pass");
}

} // namespace

namespace qtaux_network_impl {

QString maskedUrlText(const QUrl& url)
{
    if (!url.hasQuery())
        return url.toDisplayString();
    // Items are split at "&" and at ";" alike: a server or a template may use
    // either, and a secret must not reach the log because of the separator.
    const QString query = url.query(QUrl::FullyEncoded);
    QString maskedQuery;
    bool masked = false;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < query.size() && query[end] != u'&' && query[end] != u';')
            ++end;
        const QStringView item = QStringView(query).sliced(start, end - start);
        const qsizetype equals = item.indexOf(u'=');
        if (equals >= 0 && equals + 1 < item.size() &&
            isSecretQueryItem(item.first(equals).toString())) {
            maskedQuery += item.first(equals + 1) + Mask;
            masked = true;
        } else {
            maskedQuery += item;
        }
        if (end == query.size())
            break;
        maskedQuery += query[end];
        start = end + 1;
    }
    if (!masked)
        return url.toDisplayString();
    QUrl copy = url;
    copy.setQuery(maskedQuery);
    return copy.toDisplayString();
}

QString maskedErrorString(const QNetworkReply* reply)
{
    QString text = reply->errorString();
    const QString reasonPhrase =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (reasonPhrase.size() > MaxReasonPhraseLength)
        text.replace(reasonPhrase, reasonPhrase.left(MaxReasonPhraseLength) + QChar(0x2026));
    for (const QUrl& url : {reply->url(), reply->request().url()}) {
        if (url.isEmpty())
            continue;
        const QString masked = maskedUrlText(url);
        text.replace(url.toString(), masked);
        text.replace(url.toString(QUrl::FullyEncoded), masked);
    }
    return text;
}

} // namespace qtaux_network_impl
