/*
 * Holds one visitor report between decoding and its merge into a Visitor. The constructor sets all
 * the fields at once, and the two setters can replace the parsed browser and referrer details
 * afterwards. Visitor::update copies those details along with the rest, so they have to be set
 * before the merge to reach the visitor.
 */
#pragma once

#include "geo_location_info.h"
#include "name_value_pairs.h"
#include "referrer_display_info.h"
#include "user_agent_display_info.h"
#include "web_page.h"

#include <QList>
#include <QString>

// One state report of a visitor as a visitor update brings it.
class VisitorSnapshot
{
public:
    // Gives the null snapshot, with visitor id 0 and no pages.
    VisitorSnapshot() = default;
    VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId,
                    const QString& userAgent, const QString& ipAddress, const QString& hostName,
                    const QString& referrer, const QList<WebPage>& pages,
                    const VisitorCustomFields& customFields, const GeoLocationInfo& geoLocationInfo,
                    qint64 createdUtcMillis, const UserAgentDisplayInfo& userAgentDisplayInfo,
                    const ReferrerDisplayInfo& referrerDisplayInfo);

    bool isNull() const { return m_isNull; }
    qint64 visitorId() const { return m_visitorId; }
    // The server's number, converted only when merged into a Visitor.
    int presenceStatus() const { return m_presenceStatus; }
    const QString& sessionId() const { return m_sessionId; }
    const QString& userAgent() const { return m_userAgent; }
    const QString& ipAddress() const { return m_ipAddress; }
    const QString& hostName() const { return m_hostName; }
    const QString& referrer() const { return m_referrer; }
    // Visitor::update merges these one by one in list order, so a new page listed last becomes the
    // visitor's last page.
    const QList<WebPage>& pages() const { return m_pages; }
    const VisitorCustomFields& customFields() const { return m_customFields; }
    const GeoLocationInfo& geoLocationInfo() const { return m_geoLocationInfo; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    const UserAgentDisplayInfo& userAgentDisplayInfo() const { return m_userAgentDisplayInfo; }
    const ReferrerDisplayInfo& referrerDisplayInfo() const { return m_referrerDisplayInfo; }

    // The parsed header details are filled in after decoding.
    void setUserAgentDisplayInfo(const UserAgentDisplayInfo& info)
    {
        // Leaves the null flag alone: setting details on a null snapshot does not make it a
        // report.
        m_userAgentDisplayInfo = info;
    }
    void setReferrerDisplayInfo(const ReferrerDisplayInfo& info) { m_referrerDisplayInfo = info; }

    // Carries visitor data unbounded: cut it with LogText::cut for a log line.
    QString toString() const;

private:
    bool m_isNull = true;
    qint64 m_visitorId = 0;
    // 0 is outside the status table, which knows 1 and 2; VisitorPresenceStatus::fromInt would log
    // it and give Online.
    int m_presenceStatus = 0;
    QString m_sessionId;
    QString m_userAgent;
    QString m_ipAddress;
    QString m_hostName;
    QString m_referrer;
    QList<WebPage> m_pages;
    VisitorCustomFields m_customFields;
    GeoLocationInfo m_geoLocationInfo;
    qint64 m_createdUtcMillis = 0;
    UserAgentDisplayInfo m_userAgentDisplayInfo;
    ReferrerDisplayInfo m_referrerDisplayInfo;
};
