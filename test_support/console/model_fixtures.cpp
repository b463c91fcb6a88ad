#include "model_fixtures.h"

WebPage ModelFixtures::page(int pageNumber, const QString& url)
{
    return WebPage(pageNumber,
                   url.isEmpty() ? QStringLiteral("https://site.example/%1").arg(pageNumber) : url,
                   1000, 2000);
}

VisitorSnapshot ModelFixtures::visitorSnapshot(qint64 visitorId, const QList<WebPage>& pages,
                                               int presenceStatus)
{
    return VisitorSnapshot(visitorId, presenceStatus, QStringLiteral("session-%1").arg(visitorId),
                           "Agent/1.0", "192.0.2.10", "host.example", "https://ref.example/", pages,
                           VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentDisplayInfo(),
                           ReferrerDisplayInfo());
}

VisitorSnapshot ModelFixtures::visitorSnapshot(qint64 visitorId)
{
    return visitorSnapshot(visitorId, {page(1)});
}
