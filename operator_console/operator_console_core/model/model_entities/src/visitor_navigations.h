#pragma once

#include "web_page.h"

#include <QList>

// The pages the console has seen a visitor open, oldest first, and when that
// list last changed. Bounded, so a visit that never ends cannot grow it forever.
class VisitorNavigations
{
public:
    static constexpr qsizetype maxPageCount = 500;

    // Stamped now, without pages.
    VisitorNavigations();

    // A page whose number is known replaces the stored one in place; a new one
    // is appended, dropping the oldest beyond the bound. Stamps the change time.
    void addOrUpdatePage(const WebPage& page);

    // Null when there are no pages or no page has the number.
    WebPage lastPage() const;
    WebPage findPageByNumber(int pageNumber) const;

    const QList<WebPage>& pages() const { return m_pages; }
    qint64 updatedUtcMillis() const { return m_updatedUtcMillis; }

private:
    qint64 m_updatedUtcMillis;
    QList<WebPage> m_pages;
};
