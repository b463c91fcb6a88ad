#pragma once

#include <QColor>

class MPalette;

// The sixteen colours of the world map, derived from a window's palette.
struct GeoMapColors
{
    // The default palette's colours.
    GeoMapColors();
    // A null palette means the default palette.
    explicit GeoMapColors(const MPalette* palette);

    bool operator==(const GeoMapColors& other) const = default;

    QColor oceanTopColor;
    QColor oceanBottomColor;
    QColor gridLineColor;
    QColor clockTextColor;
    QColor clocksBarColor;
    QColor clockOddCellColor;
    QColor gridNumberColor;
    QColor landColor;
    QColor countryBorderColor;
    QColor antarcticaColor;
    QColor lakesColor;
    QColor shadowColor;
    QColor timeZoneGroup1Color;
    QColor timeZoneGroup2Color;
    QColor timeZoneGroup3Color;
    QColor specialTimeZonesColor;
};
