#pragma once

#include "config_section.h"

#include <QColor>
#include <QString>

// How a profile's windows look: light or dark (or following the system theme),
// and per mode the tint the palette is derived from, with a saturation and a
// lightness change applied to it.
class PaletteConfig : public ProfileConfigSection<PaletteConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    PaletteConfig();

    using ProfileConfigSection::getFrom;
    static const PaletteConfig&
    getFrom(const ApplicationConfig* config,
            const std::source_location& location = std::source_location::current());

    // The system mode stays off where the system theme cannot be followed.
    // Only the options page calls this: loading keeps the stored choice.
    void setUseSystemMode(bool on);
    // The palette follows the system theme: the user chose it and the system
    // theme can be read now. A start without the portal keeps the choice
    // stored for the next start that has it.
    bool followsSystemTheme() const;

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const PaletteConfig&) const = default;

    bool m_useSystemMode;
    bool m_isDarkMode;
    QColor m_tintColorLight;
    QColor m_tintColorDark;
    int m_saturationDark;
    int m_saturationLight;
    int m_lightnessDark;
    int m_lightnessLight;
};
