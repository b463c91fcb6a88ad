/*
 * A line edit that paints an icon into space it reserves at its left. The constructor derives the
 * text margins from the same icon sizes that paintEvent draws with, so the two have to change
 * together. The rendered images sit in a cache shared by the fields.
 */
#include "impl/access_restrictions_search.h"

#include "access_restrictions_view_icons.h"
#include "access_restrictions_view_texts.h"
#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QHash>
#include <QPainter>

namespace access_restrictions_view_impl {

namespace {

constexpr int iconLeft = 5;
constexpr int iconSide = 14;

// White on a dark palette, the palette's third grey on a light one. Rendered
// once per DPI and grey, so a move to another screen or a change of palette
// draws it afresh.
QImage searchImage(const DpiInfo& dpiInfo, const MPalette* palette)
{
    static QHash<QString, QImage> images;
    const bool tinted = !palette->isDark();
    // The last part is 0 when the image is left untinted: 96 DPI at ratio 1 on a dark palette
    // gives "96/1/0".
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(dpiInfo.logicalDpiY())
                            .arg(dpiInfo.devicePixelRatio())
                            .arg(tinted ? palette->gray3().rgba() : 0u);
    auto found = images.constFind(key);
    if (found != images.constEnd())
        return *found;
    QImage image = AccessRestrictionsViewIcons::instance().search.toImage(
        QSizeF(iconSide, iconSide), dpiInfo, Qt::IgnoreAspectRatio);
    if (tinted)
        image = ColorFilter(0, 0, 0, palette->gray3()).filtered(image);
    images.insert(key, image);
    return image;
}

} // namespace

AccessRestrictionsSearch::AccessRestrictionsSearch(QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(AccessRestrictionsViewTexts::search());
    const DpiInfo dpiInfo(this);
    QMargins margins = textMargins();
    // Room for the gap, the icon and a second gap: 2 * 5 + 14 = 24 units before scaling.
    margins.setLeft(dpiInfo.scaled(2 * iconLeft + iconSide));
    margins.setRight(dpiInfo.scaled(iconLeft));
    setTextMargins(margins);
}

void AccessRestrictionsSearch::paintEvent(QPaintEvent* event)
{
    // The base class goes first, since its background would cover an icon drawn earlier.
    QLineEdit::paintEvent(event);
    const DpiInfo dpiInfo(this);
    const QImage image = searchImage(dpiInfo, MPalette::forObject(this));
    // The painter works in logical units, so the height is taken without the pixel ratio: 28
    // pixels at ratio 2 count as 14, and in a field 24 high the icon starts at (24 - 14) / 2 = 5.
    const int imageHeight = int(image.deviceIndependentSize().height());
    QPainter painter(this);
    painter.drawImage(QPoint(dpiInfo.scaled(iconLeft), (height() - imageHeight) / 2), image);
}

} // namespace access_restrictions_view_impl
