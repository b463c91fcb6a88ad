/*
 * Stores the map's settings as a section of the profile and converts them to and from keyed data.
 * save() and load() share the key constants below, so a new field needs a key, a line in both
 * methods and a default in load().
 */
#include "impl/geo_location_map_config.h"

#include "application_config.h"
#include "config_section_data.h"

namespace geo_location_map_view_impl {

namespace {

// These strings are the stored names; changing one makes load() miss values saved under the old
// name and fall back to the default.
const QString showClocksKey = QStringLiteral("m_showClocksTimeZones");
const QString showGridKey = QStringLiteral("m_showGrid");
const QString intervalKey = QStringLiteral("m_showNewVisitorToolTipIntervalSec");
const QString nightShadowKey = QStringLiteral("m_showDayNightShadow");
const QString colorizeKey = QStringLiteral("m_colorizeTimeZones");

} // namespace

const QString& GeoLocationMapConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("GeoLocationMapConfig");
    return name;
}

GeoLocationMapConfig::GeoLocationMapConfig()
    : ProfileConfigSection(QStringLiteral("geolocation"))
{
    // Loading empty data gives the fields their defaults, as they have no initializers of their
    // own. The defaults thus stand in one place.
    load(ConfigSectionData());
}

ConfigSectionData GeoLocationMapConfig::save() const
{
    ConfigSectionData data;
    data.setBool(showClocksKey, m_showClocksTimeZones);
    data.setBool(showGridKey, m_showGrid);
    data.setInt(intervalKey, m_showNewVisitorToolTipIntervalSec);
    data.setBool(nightShadowKey, m_showDayNightShadow);
    data.setBool(colorizeKey, m_colorizeTimeZones);
    return data;
}

// The second argument is the value for a missing key: the four switches are on and the interval is
// 30 seconds.
void GeoLocationMapConfig::load(const ConfigSectionData& data)
{
    m_showClocksTimeZones = data.getBool(showClocksKey, true);
    m_showGrid = data.getBool(showGridKey, true);
    m_showNewVisitorToolTipIntervalSec = data.getInt(intervalKey, 30);
    m_showDayNightShadow = data.getBool(nightShadowKey, true);
    m_colorizeTimeZones = data.getBool(colorizeKey, true);
}

void registerGeoLocationMapConfig()
{
    const GeoLocationMapConfig prototype;
    ApplicationConfig::instance()->registerProfileConfigSection(&prototype);
}

} // namespace geo_location_map_view_impl
