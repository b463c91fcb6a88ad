/*
 * Stores one visitor report as it was given and renders it as a single text for logs.
 */
#include "visitor_snapshot.h"

// Clears the null flag even for empty values. The presence number is stored unchecked, since
// VisitorPresenceStatus::fromInt judges it when a Visitor merges the snapshot.
VisitorSnapshot::VisitorSnapshot(qint64 visitorId, int presenceStatus, const QString& sessionId,
                                 const QString& userAgent, const QString& ipAddress,
                                 const QString& hostName, const QString& referrer,
                                 const QList<WebPage>& pages,
                                 const VisitorCustomFields& customFields,
                                 const GeoLocationInfo& geoLocationInfo, qint64 createdUtcMillis,
                                 const UserAgentDisplayInfo& userAgentDisplayInfo,
                                 const ReferrerDisplayInfo& referrerDisplayInfo)
    : m_isNull(false)
    , m_visitorId(visitorId)
    , m_presenceStatus(presenceStatus)
    , m_sessionId(sessionId)
    , m_userAgent(userAgent)
    , m_ipAddress(ipAddress)
    , m_hostName(hostName)
    , m_referrer(referrer)
    , m_pages(pages)
    , m_customFields(customFields)
    , m_geoLocationInfo(geoLocationInfo)
    , m_createdUtcMillis(createdUtcMillis)
    , m_userAgentDisplayInfo(userAgentDisplayInfo)
    , m_referrerDisplayInfo(referrerDisplayInfo)
{}

QString VisitorSnapshot::toString() const
{
    // A null snapshot gets a short fixed text, so it cannot be mistaken for a report whose fields
    // are all empty or 0.
    if (m_isNull)
        return QStringLiteral("VisitorSnapshot[Null]");
    // Pages appear by count alone, and the two display infos are left out. The session id,
    // address, referrer and custom fields do go in, so the result holds personal data as well as
    // being long.
    return QLatin1String("VisitorSnapshot[m_visitorId=") + QString::number(m_visitorId) +
           QLatin1String(", m_presenceStatus=") + QString::number(m_presenceStatus) +
           QLatin1String(", m_sessionId=") + m_sessionId + QLatin1String(", m_userAgent=") +
           m_userAgent + QLatin1String(", m_ipAddress=") + m_ipAddress +
           QLatin1String(", m_hostName=") + m_hostName + QLatin1String(", m_referrer=") +
           m_referrer + QLatin1String(", m_pages.size()=") + QString::number(m_pages.size()) +
           QLatin1String(", m_customFields=") + m_customFields.toString() +
           QLatin1String(", m_geoLocationInfo=") + m_geoLocationInfo.toString() +
           QLatin1String(", m_createdUtcMillis=") + QString::number(m_createdUtcMillis) +
           QLatin1Char(']');
}
