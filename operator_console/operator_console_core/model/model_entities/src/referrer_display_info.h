#pragma once

#include <QImage>
#include <QString>

// What the Referer parser made of the page a visitor came from: the source's
// name and icon and the phrase searched for; empty when the source is unknown.
class ReferrerDisplayInfo
{
public:
    ReferrerDisplayInfo() = default;
    ReferrerDisplayInfo(const QString& displayName, const QImage& icon, const QString& searchPhrase)
        : m_isNull(false)
        , m_displayName(displayName)
        , m_icon(icon)
        , m_searchPhrase(searchPhrase)
    {}

    bool isNull() const { return m_isNull; }
    const QString& displayName() const { return m_displayName; }
    const QImage& icon() const { return m_icon; }
    const QString& searchPhrase() const { return m_searchPhrase; }

private:
    bool m_isNull = true;
    QString m_displayName;
    QImage m_icon;
    QString m_searchPhrase;
};
