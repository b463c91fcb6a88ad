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
