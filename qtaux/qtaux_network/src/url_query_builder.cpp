/*
 * Collects key and value pairs and writes them as an encoded query, either in place of a URL's
 * query or after it.
 */
#include "url_query_builder.h"

#include <QUrl>

UrlQueryBuilder& UrlQueryBuilder::add(const QString& key, const QString& value)
{
    m_items.append({key, value});
    return *this;
}

QByteArray UrlQueryBuilder::toEncoded() const
{
    QByteArray encoded;
    for (const auto& [key, value] : m_items) {
        // Each item adds at least "=", so only the first finds the text empty. The items a, 1+1
        // and b, x&y give "a=1%2B1&b=x%26y".
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return encoded;
}

void UrlQueryBuilder::applyTo(QUrl& url) const
{
    url.setQuery(QString::fromLatin1(toEncoded()), QUrl::StrictMode);
}

void UrlQueryBuilder::appendTo(QUrl& url) const
{
    if (m_items.isEmpty())
        return;
    const QString existing = url.query(QUrl::FullyEncoded);
    url.setQuery((existing.isEmpty() ? QString() : existing + QLatin1Char('&')) +
                     QString::fromLatin1(toEncoded()),
                 QUrl::StrictMode);
}
