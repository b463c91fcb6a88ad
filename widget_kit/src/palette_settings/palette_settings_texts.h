#pragma once

#include <QString>

// The texts of the palette options page, in the current display language.
class PaletteSettingsTexts
{
public:
    static const QString& palette();
    static const QString& displayMode();
    static const QString& lightMode();
    static const QString& darkMode();
    static const QString& useSystemSetting();
    static const QString& lightModeSettings();
    static const QString& darkModeSettings();
    static const QString& tintColor();
    static const QString& saturation();
    static const QString& lightness();
    static const QString& defaultColor();
};
