#pragma once

#include <QString>

// The geo-location map's texts, in the current display language.
class GeoLocationMapViewTexts
{
public:
    static const QString& colorizeTimeZones();
    static const QString& geoLocation();
    static const QString& options();
    static const QString& seconds();
    static const QString& showClocks();
    static const QString& showGrid();
    static const QString& showNewVisitorToolTipDuring();
    static const QString& showNightShadow();
};
