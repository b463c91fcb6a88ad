/*
 * Holds the palette choices of a profile and converts them to and from stored section data. load()
 * is also the single source of the defaults, since the constructor runs it on empty data. The
 * stored wish to follow the system theme is kept apart from whether that is possible now, which
 * followsSystemTheme() answers.
 */
#include "palette_settings/palette_config.h"

#include "impl/predefined_tint_colors.h"
#include "system_theme/system_theme_watcher.h"

namespace {

// These names are the storage format: under a changed name, values stored earlier are no longer
// found and the defaults apply.
const QLatin1String useSystemModeKey("m_useSystemMode");
const QLatin1String isDarkModeKey("m_isDarkMode");
const QLatin1String tintColorLightKey("m_tintColorLight");
const QLatin1String tintColorDarkKey("m_tintColorDark");
const QLatin1String saturationDarkKey("m_saturationDark");
const QLatin1String saturationLightKey("m_saturationLight");
const QLatin1String lightnessDarkKey("m_lightnessDark");
const QLatin1String lightnessLightKey("m_lightnessLight");

QColor tintColor(const ConfigSectionData& data, const QString& key)
{
    const QColor colour(data.getString(key, QString()));
    // Text that does not parse as a colour gives the first predefined tint, so the result is a
    // valid choice.
    return colour.isValid() ? colour : widget_kit_impl::predefinedTintColors().constFirst();
}

} // namespace

const QString& PaletteConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("PaletteConfig");
    return name;
}

PaletteConfig::PaletteConfig()
    : ProfileConfigSection(QStringLiteral("palette"))
{
    // Sets every member, as none has an initializer: dark mode, no system mode, saturation -85 for
    // dark and -95 for light, lightness 0.
    load(ConfigSectionData());
}

const PaletteConfig& PaletteConfig::getFrom(const ApplicationConfig* config,
                                            const std::source_location& location)
{
    return getFrom(sectionsOf(config), location);
}

void PaletteConfig::setUseSystemMode(bool on)
{
    m_useSystemMode = on && SystemThemeWatcher::isSupported();
}

bool PaletteConfig::followsSystemTheme() const
{
    return m_useSystemMode && SystemThemeWatcher::isSupported();
}

ConfigSectionData PaletteConfig::save() const
{
    ConfigSectionData data;
    data.setBool(useSystemModeKey, m_useSystemMode);
    data.setBool(isDarkModeKey, m_isDarkMode);
    // name() writes the form #rrggbb, without alpha.
    data.setString(tintColorLightKey, m_tintColorLight.name());
    data.setString(tintColorDarkKey, m_tintColorDark.name());
    data.setInt(saturationDarkKey, m_saturationDark);
    data.setInt(saturationLightKey, m_saturationLight);
    data.setInt(lightnessDarkKey, m_lightnessDark);
    data.setInt(lightnessLightKey, m_lightnessLight);
    return data;
}

void PaletteConfig::load(const ConfigSectionData& data)
{
    // The stored choice is kept even where the system theme cannot be read
    // now, or the next save would drop it for good.
    m_useSystemMode = data.getBool(useSystemModeKey, false);
    // Depends on m_useSystemMode set just above. While the system theme is followed, its current
    // state replaces the stored dark flag.
    if (followsSystemTheme())
        m_isDarkMode = SystemThemeWatcher::instance()->darkTheme();
    else
        m_isDarkMode = data.getBool(isDarkModeKey, true);
    m_tintColorLight = tintColor(data, tintColorLightKey);
    m_tintColorDark = tintColor(data, tintColorDarkKey);
    m_saturationDark = data.getInt(saturationDarkKey, -85);
    m_saturationLight = data.getInt(saturationLightKey, -95);
    m_lightnessDark = data.getInt(lightnessDarkKey, 0);
    m_lightnessLight = data.getInt(lightnessLightKey, 0);
}
