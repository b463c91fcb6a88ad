#pragma once

#include <QImage>
#include <QWidget>

namespace text_message_pane_impl {

// One picture of a message, enlarged in an overlay over the window: fitted
// and centred when larger than the space, else at its own size, centred.
class ImageViewWidget : public QWidget
{
public:
    ImageViewWidget(const QImage& image, QWidget* parent);

    QSize sizeHint() const override;
    // Where the picture is drawn, in logical pixels.
    QRect imageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_scaledImage;
};

} // namespace text_message_pane_impl
