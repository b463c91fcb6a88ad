/*
 * Shows an icon from a cached image that already contains the tint and the disabled look. Setters,
 * resizing, enabling or disabling, and palette changes all go through rerender(), which empties
 * the cache and schedules a paint; paintEvent() then rebuilds the image once and reuses it.
 */
#include "small_widgets/svg_icon_widget.h"
#include "palette_watcher/m_palette_follower.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

SvgIconWidget::SvgIconWidget(QWidget* parent)
    : QWidget(parent)
{
    // The tint is baked into the cached image, so a repaint alone would keep the old colour. The
    // follower is the widget's child and is deleted with it.
    new MPaletteFollower(this, [this] { rerender(); });
}

SvgIconWidget::~SvgIconWidget() = default;

void SvgIconWidget::setIcon(const SvgIcon& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    rerender();
}

void SvgIconWidget::setContrastLevel(int level)
{
    if (level == m_contrastLevel)
        return;
    m_contrastLevel = level;
    rerender();
}

QSize SvgIconWidget::sizeHint() const
{
    return DpiInfo(this).scaled(m_iconSize);
}

QSize SvgIconWidget::minimumSizeHint() const
{
    return sizeHint();
}

void SvgIconWidget::rerender()
{
    m_image = QImage();
    update();
}

void SvgIconWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rerender();
}

void SvgIconWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        rerender();
}

void SvgIconWidget::paintEvent(QPaintEvent*)
{
    if (m_icon.isNull())
        return;
    if (m_image.isNull()) {
        // Rendered in device pixels for sharpness: a width of 16 at ratio 1.5 gives 24. Setting
        // the ratio on the image afterwards makes it draw 16 wide again.
        const double ratio = devicePixelRatioF();
        QImage image = m_icon.toImage(
            QSize(int(std::lround(width() * ratio)), int(std::lround(height() * ratio))),
            m_aspectRatioMode);
        image.setDevicePixelRatio(ratio);
        ColorFilter(0, 0, 0, MPalette::forObject(this)->text(m_contrastLevel)).apply(image);
        if (testAttribute(Qt::WA_Disabled)) {
            ColorFilter(0, -100, 50, QColor()).apply(image);
            image = ImageUtil::withOpacity(image, 0.4);
        }
        m_image = image;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}
