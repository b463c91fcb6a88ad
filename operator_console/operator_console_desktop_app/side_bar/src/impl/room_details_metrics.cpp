#include "room_details_metrics.h"

#include "graphics/dpi_info.h"

namespace side_bar_impl {

const RoomDetailsMetrics& roomDetailsMetrics()
{
    // From the 96-DPI default on purpose: these do not follow the screen.
    static const RoomDetailsMetrics metrics = [] {
        const DpiInfo dpiInfo;
        return RoomDetailsMetrics{QMargins(dpiInfo.scaled(15), dpiInfo.scaled(10),
                                           dpiInfo.scaled(15), dpiInfo.scaled(10)),
                                  dpiInfo.scaled(2)};
    }();
    return metrics;
}

} // namespace side_bar_impl
