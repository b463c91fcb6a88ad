/*
 * Holds a visitor's location and turns its two minute offsets into one UTC offset in seconds. The
 * constructor stores the offsets unchecked; the range test runs only when utcOffsetSeconds is
 * called, so the raw getters and toString can still give values it rejects.
 */
#include "geo_location_info.h"

GeoLocationInfo::GeoLocationInfo(double latitude, double longitude, const QString& countryCode,
                                 const QString& region, const QString& city, const QString& zipCode,
                                 int timeZoneOffsetMins, int dayLightSavingMins,
                                 const QString& ispBusinessName, const QString& ispDomainName)
    : m_isNull(false)
    , m_latitude(latitude)
    , m_longitude(longitude)
    , m_countryCode(countryCode)
    , m_region(region)
    , m_city(city)
    , m_zipCode(zipCode)
    , m_timeZoneOffsetMins(timeZoneOffsetMins)
    , m_dayLightSavingMins(dayLightSavingMins)
    , m_ispBusinessName(ispBusinessName)
    , m_ispDomainName(ispDomainName)
{}

std::optional<qint64> GeoLocationInfo::utcOffsetSeconds() const
{
    if (!isRealUtcOffset(m_timeZoneOffsetMins, m_dayLightSavingMins))
        return std::nullopt;
    // The sum is in minutes: 60 plus 60 for daylight saving gives 120, so 7200 seconds.
    return (qint64(m_timeZoneOffsetMins) + m_dayLightSavingMins) * 60;
}

bool GeoLocationInfo::isRealUtcOffset(int timeZoneOffsetMins, int dayLightSavingMins)
{
    // 1080 minutes, with both ends allowed.
    constexpr qint64 maxMins = 18 * 60;
    const auto within = [](qint64 mins) { return mins >= -maxMins && mins <= maxMins; };
    // The parts are tested as well as the sum: 2000 and -1500 add up to 500 but are refused, as
    // are 840 and 300, whose sum is 1140. Widening to 64 bits before adding keeps extreme ints
    // from overflowing.
    return within(timeZoneOffsetMins) && within(dayLightSavingMins) &&
           within(qint64(timeZoneOffsetMins) + dayLightSavingMins);
}

QString GeoLocationInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("GeoLocationInfo[Null]");
    // Coordinates print with six significant digits, so unequal locations can give the same text.
    return QLatin1String("GeoLocationInfo[m_countryCode=") + m_countryCode +
           QLatin1String(", m_latitude=") + QString::number(m_latitude, 'g', 6) +
           QLatin1String(", m_longitude=") + QString::number(m_longitude, 'g', 6) +
           QLatin1String(", m_region=") + m_region + QLatin1String(", m_city=") + m_city +
           QLatin1String(", m_zipCode=") + m_zipCode + QLatin1String(", m_timeZoneOffsetMins=") +
           QString::number(m_timeZoneOffsetMins) + QLatin1String(", m_dayLightSavingMins=") +
           QString::number(m_dayLightSavingMins) + QLatin1String(", m_ispBusinessName=") +
           m_ispBusinessName + QLatin1String(", m_ispDomainName=") + m_ispDomainName +
           QLatin1Char(']');
}

// The null flag counts too: a null location differs from one built with zeros and empty texts.
bool GeoLocationInfo::operator==(const GeoLocationInfo& other) const
{
    // Plain double comparison is false for NaN, as wanted.
    return m_isNull == other.m_isNull && m_latitude == other.m_latitude &&
           m_longitude == other.m_longitude && m_countryCode == other.m_countryCode &&
           m_region == other.m_region && m_city == other.m_city && m_zipCode == other.m_zipCode &&
           m_timeZoneOffsetMins == other.m_timeZoneOffsetMins &&
           m_dayLightSavingMins == other.m_dayLightSavingMins &&
           m_ispBusinessName == other.m_ispBusinessName && m_ispDomainName == other.m_ispDomainName;
}
