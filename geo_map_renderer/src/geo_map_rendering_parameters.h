#pragma once

#include "geo_map_colors.h"

#include <QtGlobal>

// What the world map shows. Build the default value on the GUI thread: its
// colours come from the application's default palette.
struct GeoMapRenderingParameters
{
    bool operator==(const GeoMapRenderingParameters& other) const = default;

    GeoMapColors colors;
    bool showGrid = true;
    bool showDayNightShadow = true;
    bool colorizeTimeZones = true;
    bool showClocks = true;
    // Milliseconds since 1970-01-01T00:00 UTC; 0 is the time of rendering.
    qint64 time = 0;
};
