/*
 * Builds and refreshes a visitor from snapshots. The constructor sets the id and then runs the
 * same update as later reports. That overwrites the other fields but merges the pages into the
 * navigations, whose last page and change time feed the duration and the staleness check.
 */
#include "visitor.h"

#include "visitor_snapshot.h"

#include "time/clock.h"

#include <QDebug>

Visitor::Visitor(const VisitorSnapshot& snapshot)
    : m_visitorId(snapshot.visitorId())
    , m_presenceStatus(VisitorPresenceStatus::Online)
{
    // The id has to be set by now, or update would refuse the snapshot.
    update(snapshot);
}

void Visitor::update(const VisitorSnapshot& snapshot)
{
    if (snapshot.visitorId() != m_visitorId) {
        qCritical() << "Wrong visitorId";
        return;
    }
    m_presenceStatus = VisitorPresenceStatus::fromInt(snapshot.presenceStatus());
    m_sessionId = snapshot.sessionId();
    m_userAgent = snapshot.userAgent();
    m_ipAddress = snapshot.ipAddress();
    m_hostName = snapshot.hostName();
    m_referrer = snapshot.referrer();
    addOrUpdatePages(snapshot.pages());
    m_customFields = snapshot.customFields();
    m_geoLocationInfo = snapshot.geoLocationInfo();
    m_createdUtcMillis = snapshot.createdUtcMillis();
    m_userAgentDisplayInfo = snapshot.userAgentDisplayInfo();
    m_referrerDisplayInfo = snapshot.referrerDisplayInfo();
}

void Visitor::addOrUpdatePages(const QList<WebPage>& pages)
{
    for (const WebPage& page : pages)
        m_navigations.addOrUpdatePage(page);
}

qint64 Visitor::fullDurationMillis() const
{
    if (m_createdUtcMillis == 0) {
        qWarning() << "m_createdUtcMillis == 0";
        return 0;
    }
    const WebPage lastPage = m_navigations.lastPage();
    if (lastPage.isNull()) {
        qWarning() << "lastPage.isNull()";
        return 0;
    }
    // With creation at 1000 and a last page ending at 61000 this gives 60000.
    return lastPage.lastUtcMillis() - m_createdUtcMillis;
}

bool Visitor::isNavigationStale() const
{
    // Strictly less: at exactly 300000 ms the navigation is not yet stale.
    return m_navigations.updatedUtcMillis() + navigationStaleMillis <
           Clock::currentMSecsSinceEpoch();
}
