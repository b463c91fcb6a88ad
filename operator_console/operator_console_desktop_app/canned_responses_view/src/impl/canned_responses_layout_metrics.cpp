/*
 * Turns the 96-DPI defaults of the metrics into sizes for one screen.
 */
#include "impl/canned_responses_layout_metrics.h"

#include "graphics/dpi_info.h"

namespace canned_responses_view_impl {

CannedResponsesLayoutMetrics CannedResponsesLayoutMetrics::forDpi(const DpiInfo& dpiInfo)
{
    // Starts from the member defaults, so a new size field must be scaled here too. indentation()
    // then works on scaled values: unscaled, level 2 gives 2 * (14 + 8) + 15 = 59.
    CannedResponsesLayoutMetrics metrics;
    metrics.iconWidth = dpiInfo.scaled(metrics.iconWidth);
    metrics.spacing = dpiInfo.scaled(metrics.spacing);
    metrics.margins = dpiInfo.scaled(metrics.margins);
    metrics.layoutSpacing = dpiInfo.scaled(metrics.layoutSpacing);
    return metrics;
}

} // namespace canned_responses_view_impl
