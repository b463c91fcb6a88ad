#pragma once

#include "icons/svg_icon.h"

#include <QByteArray>

namespace geo_location_map_view_impl {

// The map's pictures from ":/geo_location_map_view_impl/", read once on first
// use on the GUI thread.
class Icons
{
public:
    static const Icons& instance();

    // 24 × 24, one path without a fill of its own: the scene gives it one.
    QByteArray chattingMarkSvg;
    // A pin 42.2 × 60.1 with its tip at the bottom centre.
    QByteArray newVisitorMarkSvg;
    SvgIcon optionsPageIcon;

private:
    Icons();
};

} // namespace geo_location_map_view_impl
