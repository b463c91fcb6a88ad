/*
 * Derives the map's colours from a window palette, choosing some by whether it is dark or light,
 * then filters the palette-based ones in place.
 */
#include "geo_map_colors.h"

#include "graphics/color_filter.h"
#include "palette/m_palette.h"

GeoMapColors::GeoMapColors()
    : GeoMapColors(MPalette::defaultPalette())
{}

GeoMapColors::GeoMapColors(const MPalette* palette)
{
    if (!palette)
        palette = MPalette::defaultPalette();
    const bool dark = palette->isDark();
    // An alpha of 0x20 is 32 of 255, about an eighth opaque: white over a dark palette, black over
    // a light one.
    const QColor faintContrast = dark ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x20);

    oceanTopColor = palette->bg(3);
    oceanBottomColor = palette->bg(4);
    gridLineColor = faintContrast;
    clockTextColor = palette->text(3);
    clocksBarColor = palette->bg(5);
    clockOddCellColor = palette->bg(dark ? 4 : 1);
    gridNumberColor = faintContrast;
    landColor = palette->bg(dark ? 5 : 1);
    countryBorderColor = faintContrast;
    antarcticaColor = landColor;
    // Integer division: an opaque land of 255 gives 127. The copy is taken before the filter runs,
    // so land and Antarctica each pass through it once.
    antarcticaColor.setAlpha(landColor.alpha() / 2);
    lakesColor = palette->bg(3);
    shadowColor = QColor(0, 0, 0, dark ? 0x40 : 0x20);
    timeZoneGroup1Color = QColor(0xA7, 0xDB, 0xBD, 0x20);
    timeZoneGroup2Color = QColor(0x82, 0x8D, 0x33, 0x20);
    timeZoneGroup3Color = QColor(0x20, 0x60, 0x49, 0x20);
    specialTimeZonesColor = QColor(0x44, 0x40, 0x2E, 0x20);

    // The map's own colours are a little more saturated than the window's; the
    // shadow and the zone tints are meant as they are.
    const ColorFilter filter(0, 20, 0, QColor());
    // The list holds pointers so that apply() changes the members themselves; a colour left out of
    // it stays unfiltered.
    for (QColor* colour : {&oceanTopColor, &oceanBottomColor, &gridLineColor, &clockTextColor,
                           &clocksBarColor, &clockOddCellColor, &gridNumberColor, &landColor,
                           &countryBorderColor, &antarcticaColor, &lakesColor})
        filter.apply(*colour);
}
