/*
 * Describes one page view by number, address and times; VisitorNavigations uses the number to
 * decide whether a page replaces a stored one or is new.
 */
#pragma once

#include <QString>

// One page a visitor opened.
class WebPage
{
public:
    WebPage() = default;
    WebPage(int pageNumber, const QString& url, qint64 openedUtcMillis, qint64 lastUtcMillis)
        : m_isNull(false)
        , m_pageNumber(pageNumber)
        , m_url(url)
        , m_openedUtcMillis(openedUtcMillis)
        , m_lastUtcMillis(lastUtcMillis)
    {}

    bool isNull() const { return m_isNull; }
    int pageNumber() const { return m_pageNumber; }
    const QString& url() const { return m_url; }
    qint64 openedUtcMillis() const { return m_openedUtcMillis; }
    // The end of the page view so far; on the last page, Visitor::fullDurationMillis measures up
    // to it.
    qint64 lastUtcMillis() const { return m_lastUtcMillis; }

    // The null flag takes no part.
    bool operator==(const WebPage& other) const
    {
        // As a result, a page built from 0, an empty address and zero times equals the null page;
        // use isNull to tell them apart.
        return m_pageNumber == other.m_pageNumber && m_url == other.m_url &&
               m_openedUtcMillis == other.m_openedUtcMillis &&
               m_lastUtcMillis == other.m_lastUtcMillis;
    }
    bool operator!=(const WebPage& other) const { return !(*this == other); }

private:
    bool m_isNull = true;
    int m_pageNumber = 0;
    QString m_url;
    qint64 m_openedUtcMillis = 0;
    qint64 m_lastUtcMillis = 0;
};
