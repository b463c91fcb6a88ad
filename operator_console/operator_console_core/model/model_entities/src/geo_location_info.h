#pragma once

#include <QString>

#include <optional>

// Where a visitor is and who connects them.
class GeoLocationInfo
{
public:
    GeoLocationInfo() = default;
    GeoLocationInfo(double latitude, double longitude, const QString& countryCode,
                    const QString& region, const QString& city, const QString& zipCode,
                    int timeZoneOffsetMins, int dayLightSavingMins, const QString& ispBusinessName,
                    const QString& ispDomainName);

    bool isNull() const { return m_isNull; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    const QString& countryCode() const { return m_countryCode; }
    const QString& region() const { return m_region; }
    const QString& city() const { return m_city; }
    const QString& zipCode() const { return m_zipCode; }
    int timeZoneOffsetMins() const { return m_timeZoneOffsetMins; }
    int dayLightSavingMins() const { return m_dayLightSavingMins; }
    // How far the visitor's clock is ahead of UTC, daylight saving included;
    // none when the server's offsets are not those of a real time zone.
    std::optional<qint64> utcOffsetSeconds() const;
    // Each part and their sum within 18 hours of UTC, as on every real clock.
    static bool isRealUtcOffset(int timeZoneOffsetMins, int dayLightSavingMins);
    const QString& ispBusinessName() const { return m_ispBusinessName; }
    const QString& ispDomainName() const { return m_ispDomainName; }

    QString toString() const;

    // A NaN coordinate is never equal, not even to itself.
    bool operator==(const GeoLocationInfo& other) const;
    bool operator!=(const GeoLocationInfo& other) const { return !(*this == other); }

private:
    bool m_isNull = true;
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_countryCode;
    QString m_region;
    QString m_city;
    QString m_zipCode;
    int m_timeZoneOffsetMins = 0;
    int m_dayLightSavingMins = 0;
    QString m_ispBusinessName;
    QString m_ispDomainName;
};
