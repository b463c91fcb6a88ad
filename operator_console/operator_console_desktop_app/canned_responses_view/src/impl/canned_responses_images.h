#pragma once

#include <QImage>

class DpiInfo;
class MPalette;
class SvgIcon;

namespace canned_responses_view_impl {

// The module's white icons rendered for one DPI, plain or tinted with the
// palette's third system grey. Rendered once per icon, size, DPI and grey and
// kept for the process.
class CannedResponsesImages
{
public:
    // sizeAt96Dpi in 96-DPI units; the image carries the device pixel ratio.
    static QImage image(const SvgIcon& icon, const QSize& sizeAt96Dpi, const DpiInfo& dpiInfo,
                        const MPalette* palette, bool tinted);
    // White on a dark palette, tinted on a light one; the other way round
    // when `inverted` (a selected row).
    static QImage imageForPalette(const SvgIcon& icon, const QSize& sizeAt96Dpi,
                                  const DpiInfo& dpiInfo, const MPalette* palette,
                                  bool inverted = false);
};

} // namespace canned_responses_view_impl
