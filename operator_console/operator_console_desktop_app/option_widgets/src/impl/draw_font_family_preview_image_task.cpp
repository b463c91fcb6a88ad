/*
 * Paints a family's name into a transparent image on a pool thread and passes it to a callback.
 * run() only wraps draw(), which gets all it needs as arguments and paints on a QImage, as that
 * may be done outside the GUI thread.
 */
#include "impl/draw_font_family_preview_image_task.h"

#include "execution_monitor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace option_widgets_impl {

DrawFontFamilyPreviewImageTask::DrawFontFamilyPreviewImageTask(
    const QString& family, const QSize& size, const QColor& color,
    std::function<void(const QImage&)> onDone)
    : m_family(family)
    , m_size(size)
    , m_color(color)
    , m_onDone(std::move(onDone))
{
    // The pool deletes the task after run(), so nobody may keep a pointer to it.
    setAutoDelete(true);
}

void DrawFontFamilyPreviewImageTask::run()
{
    // A fault while drawing becomes a crash report of this thread.
    ExecutionMonitor::execute([this] {
        const QImage image = draw(m_family, m_size, m_color);
        if (m_onDone)
            m_onDone(image);
    });
}

QImage DrawFontFamilyPreviewImageTask::draw(const QString& family, const QSize& size,
                                            const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    const int height = size.height();
    if (image.isNull() || height < 2)
        return image;
    // For a height of 32 the margin is 9 (8.96 rounded), the base line lies at 23 and the font is
    // 16 pixels high.
    const int margin = int(std::lround(0.28 * height));
    QPainter painter(&image);
    painter.setFont(font(family, height));
    painter.setPen(color);
    painter.drawText(QPoint(margin, height - margin), family);
    return image;
}

QFont DrawFontFamilyPreviewImageTask::font(const QString& family, int imageHeight)
{
    QFont font;
    font.setFamily(family);
    font.setPixelSize(std::max(1, imageHeight / 2));
    return font;
}

} // namespace option_widgets_impl
