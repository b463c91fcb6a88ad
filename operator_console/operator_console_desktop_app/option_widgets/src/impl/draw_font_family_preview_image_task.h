#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRunnable>
#include <QSize>
#include <QString>

#include <functional>

namespace option_widgets_impl {

// Draws a font family's name in its own face, off the GUI thread. The task
// holds only copies and hands the image to a function; it creates no QObject.
class DrawFontFamilyPreviewImageTask : public QRunnable
{
public:
    // onDone runs on the pool thread; size is in device pixels.
    DrawFontFamilyPreviewImageTask(const QString& family, const QSize& size, const QColor& color,
                                   std::function<void(const QImage&)> onDone);

    void run() override;

    // The drawing alone: the name at half the height, its base line a margin
    // of 0.28 × height from the left and the bottom.
    static QImage draw(const QString& family, const QSize& size, const QColor& color);
    // The family at half the image's height, in pixels.
    static QFont font(const QString& family, int imageHeight);

private:
    const QString m_family;
    const QSize m_size;
    const QColor m_color;
    const std::function<void(const QImage&)> m_onDone;
};

} // namespace option_widgets_impl
