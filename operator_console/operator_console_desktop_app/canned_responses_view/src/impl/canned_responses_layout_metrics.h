#pragma once

#include <QMargins>

class DpiInfo;

namespace canned_responses_view_impl {

// The module's sizes for one DPI (written for 96 DPI). Each widget asks with
// its own DPI, so a view on a denser screen gets its own sizes.
struct CannedResponsesLayoutMetrics
{
    static CannedResponsesLayoutMetrics forDpi(const DpiInfo& dpiInfo);

    int iconWidth = 14;
    int spacing = 8;
    QMargins margins{15, 10, 15, 10};
    int layoutSpacing = 4;

    // How far the row's content starts from the left at the given tree level.
    int indentation(int level) const { return level * (iconWidth + spacing) + margins.left(); }
};

} // namespace canned_responses_view_impl
