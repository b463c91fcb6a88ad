#include "impl/network_log_masking.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString Mask = QStringLiteral("******");

// A server's reason phrase is free text of any length; error records keep this much.
constexpr qsizetype MaxReasonPhraseLength = 512;

// Chat-server command batches carry the operator's login in "commands".
bool isSecretQueryItem(const QString& encodedName)
{
    const QString name = QUrl::fromPercentEncoding(encodedName.toUtf8()).toLower();
    return name == QLatin1String("commands") || name.contains(QLatin1String("password")) ||
           name.contains(QLatin1String("passwd")) || name == QLatin1String("pwd") ||
           name == QLatin1String("pass");
}

} // namespace

namespace qtaux_network_impl {

QString maskedUrlText(const QUrl& url)
{
    if (!url.hasQuery())
        return url.toDisplayString();
    QUrlQuery query(url);
    auto items = query.queryItems(QUrl::FullyEncoded);
    bool masked = false;
    for (auto& [name, value] : items) {
        if (!value.isEmpty() && isSecretQueryItem(name)) {
            value = Mask;
            masked = true;
        }
    }
    if (!masked)
        return url.toDisplayString();
    query.setQueryItems(items);
    QUrl copy = url;
    copy.setQuery(query);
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
