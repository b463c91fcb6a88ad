#pragma once

#include "config_section.h"

#include <QString>

namespace geo_location_map_view_impl {

// Per profile, section "geolocation": what the map draws and how long a new
// visitor stays marked.
class GeoLocationMapConfig : public ProfileConfigSection<GeoLocationMapConfig>
{
public:
    // "GeoLocationMapConfig".
    static const QString& staticConfigSectionClassName();

    GeoLocationMapConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const GeoLocationMapConfig&) const = default;

    bool m_showClocksTimeZones;
    bool m_showGrid;
    // Seconds; not clamped here, the options page bounds what it shows.
    int m_showNewVisitorToolTipIntervalSec;
    bool m_showDayNightShadow;
    bool m_colorizeTimeZones;
};

// Gives every profile the section; registering again does nothing. Called
// whenever a map or its options page is made.
void registerGeoLocationMapConfig();

} // namespace geo_location_map_view_impl
