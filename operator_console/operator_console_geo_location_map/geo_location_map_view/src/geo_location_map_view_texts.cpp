/*
 * Holds the map's interface texts as one table per text, in English, Russian, Chinese, German and
 * French. A method builds its table in a static local on the first call and asks it for the string
 * on every call. The language is thus looked up when a text is requested; nothing here updates a
 * label that has already taken its text.
 */
#include "geo_location_map_view_texts.h"

#include "internationalization/tr.h"

const QString& GeoLocationMapViewTexts::colorizeTimeZones()
{
    static const Tr tr{
        {Tr::English, "Colorize time zones"},
        {Tr::Russian, "Раскрашивать часовые пояса"},
        {Tr::Chinese, "为时区着色"},
        {Tr::German, "Zeitzonen einfärben"},
        {Tr::French, "Colorer les fuseaux horaires"},
    };
    return tr.toString();
}

// Serves as the title of the options page. The Russian text is worded differently and says "Map of
// visitors".
const QString& GeoLocationMapViewTexts::geoLocation()
{
    static const Tr tr{
        {Tr::English, "Geo-Location"},   {Tr::Russian, "Карта посетителей"},
        {Tr::Chinese, "地理位置"},       {Tr::German, "Geolocation"},
        {Tr::French, "Géolocalisation"},
    };
    return tr.toString();
}

const QString& GeoLocationMapViewTexts::options()
{
    static const Tr tr{
        {Tr::English, "Options..."},      {Tr::Russian, "Настройки..."}, {Tr::Chinese, "选项..."},
        {Tr::German, "Einstellungen..."}, {Tr::French, "Options..."},
    };
    return tr.toString();
}

// Stands after the spin box and ends the sentence begun by showNewVisitorToolTipDuring(), so the
// two must be translated together.
const QString& GeoLocationMapViewTexts::seconds()
{
    static const Tr tr{
        {Tr::English, "seconds"}, {Tr::Russian, "секунд"},  {Tr::Chinese, "秒"},
        {Tr::German, "Sekunden"}, {Tr::French, "secondes"},
    };
    return tr.toString();
}

const QString& GeoLocationMapViewTexts::showClocks()
{
    static const Tr tr{
        {Tr::English, "Show clocks"},
        {Tr::Russian, "Показывать часы"},
        {Tr::Chinese, "显示时钟"},
        {Tr::German, "Uhren anzeigen"},
        {Tr::French, "Afficher les horloges"},
    };
    return tr.toString();
}

const QString& GeoLocationMapViewTexts::showGrid()
{
    static const Tr tr{
        {Tr::English, "Show grid"},         {Tr::Russian, "Показывать сетку"},
        {Tr::Chinese, "显示网格"},          {Tr::German, "Gitternetz anzeigen"},
        {Tr::French, "Afficher la grille"},
    };
    return tr.toString();
}

// The first half of a sentence that runs on through the spin box: "Show "New Visitor" tool tip
// during", 30, "seconds". A translation has to read well with the number after it.
const QString& GeoLocationMapViewTexts::showNewVisitorToolTipDuring()
{
    static const Tr tr{
        {Tr::English, "Show \"New Visitor\" tool tip during"},
        {Tr::Russian, "Показывать подсказку «Новый посетитель» в течение"},
        {Tr::Chinese, "“新访客”提示显示时长"},
        {Tr::German, "Hinweis „Neuer Besucher“ anzeigen für"},
        {Tr::French, "Afficher l'info-bulle « Nouveau visiteur » pendant"},
    };
    return tr.toString();
}

const QString& GeoLocationMapViewTexts::showNightShadow()
{
    static const Tr tr{
        {Tr::English, "Show night shadow"},
        {Tr::Russian, "Показывать ночную тень"},
        {Tr::Chinese, "显示夜间阴影"},
        {Tr::German, "Nachtschatten anzeigen"},
        {Tr::French, "Afficher l'ombre de la nuit"},
    };
    return tr.toString();
}
