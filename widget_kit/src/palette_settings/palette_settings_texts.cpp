/*
 * Defines the getters declared in PaletteSettingsTexts by expanding one macro per text, with
 * wordings for English, German, French, Russian, Turkish and Chinese. A getter builds its own Tr
 * table on its first call, keeps it for the rest of the program and asks it for the string on each
 * call. The macro is undefined at the end so that its name stays local here.
 */
#include "palette_settings/palette_settings_texts.h"

#include "internationalization/tr.h"

// The table is static so that a reference handed out from it stays valid after the getter returns.
// One parameter is spelled tr_ because tr names the local variable: a parameter called tr would be
// substituted there too.
#define QM_PALETTE_TEXT(name, en, de, fr, ru, tr_, zh)                                             \
    const QString& PaletteSettingsTexts::name()                                                    \
    {                                                                                              \
        static const Tr tr{{Tr::English, en}, {Tr::German, de},   {Tr::French, fr},                \
                           {Tr::Russian, ru}, {Tr::Turkish, tr_}, {Tr::Chinese, zh}};              \
        return tr.toString();                                                                      \
    }

// Wordings are tied to languages by position alone, so two swapped strings still compile.
QM_PALETTE_TEXT(palette, "Palette", "Palette", "Palette", "Палитра", "Palet", "调色板")
QM_PALETTE_TEXT(displayMode, "Display Mode", "Anzeigemodus", "Mode d'affichage",
                "Режим отображения", "Görüntü Modu", "显示模式")
QM_PALETTE_TEXT(lightMode, "Light mode", "Heller Modus", "Mode clair", "Светлый режим", "Açık mod",
                "浅色模式")
QM_PALETTE_TEXT(darkMode, "Dark mode", "Dunkler Modus", "Mode sombre", "Тёмный режим", "Koyu mod",
                "深色模式")
// No Chinese wording of its own: it falls back to English.
QM_PALETTE_TEXT(useSystemSetting, "Use system setting", "Systemeinstellung verwenden",
                "Utiliser le réglage du système", "Как в системе", "Sistem ayarını kullan", "")
QM_PALETTE_TEXT(lightModeSettings, "Light Mode Settings", "Einstellungen heller Modus",
                "Réglages du mode clair", "Настройки светлого режима", "Açık Mod Ayarları",
                "浅色模式设置")
QM_PALETTE_TEXT(darkModeSettings, "Dark Mode Settings", "Einstellungen dunkler Modus",
                "Réglages du mode sombre", "Настройки тёмного режима", "Koyu Mod Ayarları",
                "深色模式设置")
QM_PALETTE_TEXT(tintColor,
                "Tint color:", "Tönungsfarbe:", "Teinte :", "Оттенок:", "Ton rengi:", "色调：")
QM_PALETTE_TEXT(saturation, "Saturation:", "Sättigung:", "Saturation :", "Насыщенность:",
                "Doygunluk:", "饱和度：")
QM_PALETTE_TEXT(lightness,
                "Lightness:", "Helligkeit:", "Luminosité :", "Яркость:", "Açıklık:", "亮度：")
QM_PALETTE_TEXT(defaultColor, "Default color", "Standardfarbe", "Couleur par défaut",
                "Цвет по умолчанию", "Varsayılan renk", "默认颜色")

#undef QM_PALETTE_TEXT
