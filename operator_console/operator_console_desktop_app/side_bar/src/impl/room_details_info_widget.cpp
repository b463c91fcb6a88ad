/*
 * Shows an icon beside a text value, with the title as the icon's tooltip. The value goes in as
 * markup and is read back as plain text, on which isEmpty() rests.
 */
#include "room_details_info_widget.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "room_details_text_label.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace side_bar_impl {

RoomDetailsInfoWidget::RoomDetailsInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_iconLabel(new QLabel(this))
    , m_valueLabel(new RoomDetailsTextLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A fixed box keeps the values aligned from row to row, though icons differ in width, such as
    // 12 and 16.
    m_iconLabel->setFixedSize(DpiInfo(this).scaled(QSize(16, 16)));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_valueLabel);
}

void RoomDetailsInfoWidget::setIcon(const SvgIcon& icon, const QSize& size)
{
    m_iconLabel->setPixmap(
        QPixmap::fromImage(icon.toImage(QSizeF(size), DpiInfo(this), Qt::IgnoreAspectRatio)));
}

void RoomDetailsInfoWidget::setIconImage(const QImage& image, int width)
{
    if (image.isNull()) {
        m_iconLabel->clear();
        return;
    }
    const DpiInfo dpiInfo(this);
    const double ratio = dpiInfo.devicePixelRatio();
    // Scaled in device pixels: if scaled(16) is 16 and the ratio is 2, the image is made 32 wide,
    // and the ratio set on it brings it back to 16 on screen.
    QImage scaled =
        image.scaledToWidth(int(dpiInfo.scaled(width) * ratio), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_iconLabel->setPixmap(QPixmap::fromImage(scaled));
}

void RoomDetailsInfoWidget::setTitle(const QString& title)
{
    m_iconLabel->setToolTip(title);
}

void RoomDetailsInfoWidget::setText(const QString& html)
{
    // Always markup: an escaped value holds no tag to tell it by.
    m_valueLabel->setHtml(html);
}

// The icon and tooltip stay; only the value counts for isEmpty().
void RoomDetailsInfoWidget::clear()
{
    m_valueLabel->clear();
}

bool RoomDetailsInfoWidget::isEmpty() const
{
    return text().isEmpty();
}

QString RoomDetailsInfoWidget::text() const
{
    return m_valueLabel->toPlainText();
}

} // namespace side_bar_impl
