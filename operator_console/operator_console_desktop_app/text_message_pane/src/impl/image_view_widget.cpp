/*
 * Paints a picture from a copy already scaled to device pixels, which is rebuilt only when the
 * size needed changes. imageRect works in logical pixels, and paintEvent multiplies its size by
 * the device pixel ratio.
 */
#include "impl/image_view_widget.h"

#include <QPainter>

#include <cmath>

namespace text_message_pane_impl {

namespace {

QSize timesRatio(const QSize& size, double ratio)
{
    return QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
}

} // namespace

ImageViewWidget::ImageViewWidget(const QImage& image, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
{}

QSize ImageViewWidget::sizeHint() const
{
    // At ratio 2 an 800 pixel wide picture asks for 400; at that width imageRect fits it to 400,
    // which is 800 device pixels again, so no scaling is needed.
    return timesRatio(m_image.size(), 1.0 / devicePixelRatioF());
}

QRect ImageViewWidget::imageRect() const
{
    QSize target = m_image.size();
    if (width() < target.width() || height() < target.height())
        target = target.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint(width() / 2 - target.width() / 2, height() / 2 - target.height() / 2),
                 target);
}

void ImageViewWidget::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    const QRect target = imageRect();
    const double ratio = devicePixelRatioF();
    const QSize deviceSize = timesRatio(target.size(), ratio);
    if (m_scaledImage.size() != deviceSize) {
        m_scaledImage =
            m_image.size() == deviceSize
                ? m_image
                : m_image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Detaches the copy if it still shares its data with m_image, whose own ratio stays as it
        // was.
        m_scaledImage.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), m_scaledImage);
}

} // namespace text_message_pane_impl
