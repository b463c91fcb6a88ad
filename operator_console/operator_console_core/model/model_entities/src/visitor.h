#pragma once

#include "geo_location_info.h"
#include "name_value_pairs.h"
#include "referrer_display_info.h"
#include "user_agent_display_info.h"
#include "visitor_navigations.h"
#include "visitor_presence_status.h"

#include <QString>

class VisitorSnapshot;

// What the console knows of one visitor, merged from the snapshots the server
// sends. The default value is the null visitor: id 0, Offline, created at 0.
class Visitor
{
public:
    // A visitor whose pages have not changed for longer than this has gone.
    static constexpr qint64 navigationStaleMillis = 300000;

    Visitor() = default;
    explicit Visitor(const VisitorSnapshot& snapshot);

    // Merges a newer report of the same visitor; one of another id is logged
    // and changes nothing.
    void update(const VisitorSnapshot& snapshot);
    // Merges pages in order into the navigations; an empty list changes nothing.
    void addOrUpdatePages(const QList<WebPage>& pages);

    // From creation to the end of the last page; 0 (with a warning) when either
    // is unknown.
    qint64 fullDurationMillis() const;
    bool isNavigationStale() const;
    // The same against a time read once for many visitors.
    bool isNavigationStale(qint64 nowUtcMillis) const
    {
        return m_navigations.updatedUtcMillis() + navigationStaleMillis < nowUtcMillis;
    }

    qint64 visitorId() const { return m_visitorId; }
    VisitorPresenceStatus presenceStatus() const { return m_presenceStatus; }
    const QString& sessionId() const { return m_sessionId; }
    const QString& userAgent() const { return m_userAgent; }
    const QString& ipAddress() const { return m_ipAddress; }
    const QString& hostName() const { return m_hostName; }
    const QString& referrer() const { return m_referrer; }
    const VisitorNavigations& navigations() const { return m_navigations; }
    const VisitorCustomFields& customFields() const { return m_customFields; }
    const GeoLocationInfo& geoLocationInfo() const { return m_geoLocationInfo; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    const UserAgentDisplayInfo& userAgentDisplayInfo() const { return m_userAgentDisplayInfo; }
    const ReferrerDisplayInfo& referrerDisplayInfo() const { return m_referrerDisplayInfo; }

private:
    qint64 m_visitorId = 0;
    VisitorPresenceStatus m_presenceStatus = VisitorPresenceStatus::Offline;
    QString m_sessionId;
    QString m_userAgent;
    QString m_ipAddress;
    QString m_hostName;
    QString m_referrer;
    VisitorNavigations m_navigations;
    VisitorCustomFields m_customFields;
    GeoLocationInfo m_geoLocationInfo;
    qint64 m_createdUtcMillis = 0;
    UserAgentDisplayInfo m_userAgentDisplayInfo;
    ReferrerDisplayInfo m_referrerDisplayInfo;
};
