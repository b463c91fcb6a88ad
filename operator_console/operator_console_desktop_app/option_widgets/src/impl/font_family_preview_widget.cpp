/*
 * Shows a picture of the family's name, ordered by the first paint and drawn on the global thread
 * pool. paintEvent() starts the task and paints a transparent placeholder; the finished image is
 * queued to the GUI thread, where it replaces the placeholder and triggers a repaint. m_image is
 * touched on the GUI thread only.
 */
#include "impl/font_family_preview_widget.h"

#include "impl/draw_font_family_preview_image_task.h"

#include "graphics/dpi_info.h"
#include "mlabel/mouse_click_watcher.h"
#include "palette/m_palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <cmath>

namespace option_widgets_impl {

FontFamilyPreviewWidget::FontFamilyPreviewWidget(const QString& family, QWidget* parent)
    : QWidget(parent)
    , m_family(family)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::leftButtonClicked, this,
            &FontFamilyPreviewWidget::clicked);
}

QSize FontFamilyPreviewWidget::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(160, 32));
}

void FontFamilyPreviewWidget::paintEvent(QPaintEvent*)
{
    if (m_image.isNull()) {
        // A placeholder, so the picture is asked for only once.
        m_image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(0);
        // The task works in device pixels: a hint of 160 × 32 at ratio 1.5 asks for 240 × 48.
        const double ratio = devicePixelRatioF();
        const QSize hint = sizeHint();
        const QSize size(int(std::lround(hint.width() * ratio)),
                         int(std::lround(hint.height() * ratio)));
        // Only the GUI thread looks at the pointer; a preview gone by then
        // drops its picture.
        QPointer<FontFamilyPreviewWidget> self(this);
        auto* task = new DrawFontFamilyPreviewImageTask(
            m_family, size, MPalette::forObject(this)->text(0), [self](const QImage& image) {
                // This runs on the pool thread; the queued call to the application object moves
                // the rest to the GUI thread.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, image] {
                        if (self)
                            self->onDrawFontPreviewImageTaskDone(image);
                    },
                    Qt::QueuedConnection);
            });
        QThreadPool::globalInstance()->start(task, 0);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone(const QImage& fontFamilyPreviewImage)
{
    m_image = fontFamilyPreviewImage;
    // Makes the 240 × 48 pixels of that example cover 160 × 32 again when painted.
    m_image.setDevicePixelRatio(devicePixelRatioF());
    update();
}

} // namespace option_widgets_impl
