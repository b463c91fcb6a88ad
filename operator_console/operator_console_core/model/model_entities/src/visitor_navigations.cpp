/*
 * Keeps a visitor's pages in arrival order, keyed by page number, and stamps each merge with the
 * local clock.
 */
#include "visitor_navigations.h"

#include "time/clock.h"

VisitorNavigations::VisitorNavigations()
    : m_updatedUtcMillis(Clock::currentMSecsSinceEpoch())
{}

void VisitorNavigations::addOrUpdatePage(const WebPage& page)
{
    // Stamped before the search, so the early return for a replaced page counts as a change too.
    m_updatedUtcMillis = Clock::currentMSecsSinceEpoch();
    for (WebPage& stored : m_pages) {
        if (stored.pageNumber() == page.pageNumber()) {
            stored = page;
            return;
        }
    }
    // The 501st page pushes out the one at the front, leaving 500.
    m_pages.append(page);
    if (m_pages.size() > maxPageCount)
        m_pages.remove(0, m_pages.size() - maxPageCount);
}

WebPage VisitorNavigations::lastPage() const
{
    return m_pages.isEmpty() ? WebPage() : m_pages.constLast();
}

WebPage VisitorNavigations::findPageByNumber(int pageNumber) const
{
    for (const WebPage& page : m_pages) {
        if (page.pageNumber() == pageNumber)
            return page;
    }
    return WebPage();
}
