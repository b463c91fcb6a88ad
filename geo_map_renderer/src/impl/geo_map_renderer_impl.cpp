/*
 * Answers image requests at once from what is at hand and has the exact image rendered later. A
 * new size or new parameters restart one timer; when it fires, both go to the rendering thread as
 * a task. The finished image comes back through a queue, announced by a signal. Requests are
 * scaled from the source image, not from the last scaled copy, so blur does not build up.
 */
#include "impl/geo_map_renderer_impl.h"

#include "impl/renderer_thread.h"
#include "impl/svg_documents.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QtDebug>

namespace geo_map_renderer_impl {

GeoMapRendererImpl::GeoMapRendererImpl(QObject* parent)
    : QObject(parent)
    , m_rendererThread(new RendererThread(this))
    , m_renderTimer(new QTimer(this))
{
    m_renderTimer->setSingleShot(true);
    m_renderTimer->setInterval(300);
    connect(m_renderTimer, &QTimer::timeout, this, &GeoMapRendererImpl::render);
    // Emitted on the rendering thread, so the automatic connection queues the slot for the GUI
    // thread.
    connect(m_rendererThread, &RendererThread::renderingDone, this,
            &GeoMapRendererImpl::onRenderingDone);
    // Read on the GUI thread before any rendering thread starts.
    svgDocuments();
}

// The thread goes first: once its loop has ended nothing more can be queued
// for this object, and what was queued dies with it.
GeoMapRendererImpl::~GeoMapRendererImpl()
{
    delete m_rendererThread;
}

const GeoMapImage& GeoMapRendererImpl::geoMapImage(const QSize& size)
{
    if (size != m_currentImage.image.size()) {
        if (m_sourceImage.isNull) {
            QImage placeholder(256, 256, QImage::Format_ARGB32_Premultiplied);
            QLinearGradient gradient(0, 0, 0, 256);
            gradient.setColorAt(0, m_parameters.colors.oceanTopColor);
            gradient.setColorAt(1, m_parameters.colors.oceanBottomColor);
            QPainter painter(&placeholder);
            // A new QImage has uninitialised pixels; Source mode overwrites them where blending
            // would mix them in.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(placeholder.rect(), gradient);
            painter.end();
            m_sourceImage = GeoMapImage(placeholder);
        }
        m_currentImage = GeoMapImage(
            m_sourceImage.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_imageSize = size;
        m_renderTimer->start();
    }
    // Does nothing while the thread is already running.
    m_rendererThread->start();
    return m_currentImage;
}

void GeoMapRendererImpl::setParameters(const GeoMapRenderingParameters& parameters)
{
    m_parameters = parameters;
    if (isValidImageSize(m_imageSize))
        m_renderTimer->start();
}

void GeoMapRendererImpl::onRenderingDone()
{
    // Two renderings may finish before this slot runs: the first call takes both images and the
    // second finds none.
    if (m_rendererThread->imageQueue().count() == 0)
        return;
    const QList<QImage> images = m_rendererThread->imageQueue().takeAll();
    m_sourceImage = GeoMapImage(images.last());
    // If its size is no longer the one wanted, the next request scales it and restarts the timer.
    m_currentImage = m_sourceImage;
    emit geoMapImageUpdated();
}

void GeoMapRendererImpl::render()
{
    if (!isValidImageSize(m_imageSize)) {
        qCritical("Invalid m_imageSize");
        return;
    }
    m_rendererThread->addTask(RenderingTask(m_imageSize, m_parameters));
}

bool GeoMapRendererImpl::isValidImageSize(const QSize& size)
{
    return size.width() >= 0 && size.height() >= 0;
}

} // namespace geo_map_renderer_impl
