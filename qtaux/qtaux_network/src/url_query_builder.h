#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

class QUrl;

// A query or form body whose keys and values are percent-encoded one by one,
// so that "+", "&", "=", "%" and line feeds inside a value reach the server as
// they were. The items keep the order they were added in.
class UrlQueryBuilder
{
public:
    UrlQueryBuilder& add(const QString& key, const QString& value);

    // "key=value&key=value", fully encoded: a URL query or an
    // "application/x-www-form-urlencoded" body.
    QByteArray toEncoded() const;
    // Replaces the query of `url` with the items.
    void applyTo(QUrl& url) const;
    // Adds the items after the items `url` has already.
    void appendTo(QUrl& url) const;

private:
    QList<std::pair<QString, QString>> m_items;
};
