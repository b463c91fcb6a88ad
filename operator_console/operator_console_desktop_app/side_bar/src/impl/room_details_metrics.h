#pragma once

#include <QMargins>

namespace side_bar_impl {

// The room details' margins and spacing, in pixels at every DPI.
struct RoomDetailsMetrics
{
    QMargins margins;
    int spacing;
};

const RoomDetailsMetrics& roomDetailsMetrics();

} // namespace side_bar_impl
