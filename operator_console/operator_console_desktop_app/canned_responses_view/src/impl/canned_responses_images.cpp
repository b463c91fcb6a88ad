/*
 * Renders icons for the module's painting code and keeps each result in a cache shared by all
 * callers. imageForPalette decides from the palette and the row's state whether to tint, then
 * image looks up or renders.
 */
#include "impl/canned_responses_images.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QByteArray>
#include <QHash>
#include <QSize>

namespace canned_responses_view_impl {

QImage CannedResponsesImages::image(const SvgIcon& icon, const QSize& sizeAt96Dpi,
                                    const DpiInfo& dpiInfo, const MPalette* palette, bool tinted)
{
    // Entries are never removed, and there is no lock, so calls must stay on one thread.
    static QHash<QByteArray, QImage> cache;
    const QColor tint = palette->gray3();
    // Everything that changes the pixels must be in the key. A plain 14 by 14 icon at 96 DPI and
    // ratio 1 ends in "14x14@96/1#plain"; a tinted one ends in the grey's hex value, so a palette
    // with another grey gets its own entry.
    QByteArray key = icon.data();
    key += QByteArray::number(sizeAt96Dpi.width()) + 'x' +
           QByteArray::number(sizeAt96Dpi.height()) + '@' +
           QByteArray::number(dpiInfo.logicalDpiY()) + '/' +
           QByteArray::number(dpiInfo.devicePixelRatio()) + '#' +
           (tinted ? QByteArray::number(tint.rgba(), 16) : QByteArray("plain"));
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QImage result = icon.toImage(QSizeF(sizeAt96Dpi), dpiInfo, Qt::IgnoreAspectRatio);
    if (tinted)
        result = ColorFilter(0, 0, 0, tint).filtered(result);
    cache.insert(key, result);
    return result;
}

QImage CannedResponsesImages::imageForPalette(const SvgIcon& icon, const QSize& sizeAt96Dpi,
                                              const DpiInfo& dpiInfo, const MPalette* palette,
                                              bool inverted)
{
    // Not inverted: dark is true == false, plain; light is false == false, tinted. Inverted swaps
    // the two.
    const bool tinted = palette->isDark() == inverted;
    return image(icon, sizeAt96Dpi, dpiInfo, palette, tinted);
}

} // namespace canned_responses_view_impl
