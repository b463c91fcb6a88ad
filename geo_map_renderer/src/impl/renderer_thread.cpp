/*
 * Polls a task queue, renders the newest task and hands the image back through a second queue.
 */
#include "impl/renderer_thread.h"

#include "impl/svg_map_renderer.h"

namespace geo_map_renderer_impl {

RendererThread::RendererThread(QObject* parent)
    : RendererThread(std::make_unique<SvgMapRenderer>(), parent)
{}

RendererThread::RendererThread(std::unique_ptr<SvgMapRenderer> svgMapRenderer, QObject* parent)
    : QThread(parent)
    , m_svgMapRenderer(std::move(svgMapRenderer))
{}

RendererThread::~RendererThread()
{
    // Set before wait(), since run() loops until it sees the flag.
    m_stop = true;
    wait();
}

void RendererThread::addTask(const RenderingTask& task)
{
    m_taskQueue.push(task);
}

void RendererThread::run()
{
    if (m_stop)
        return;
    do {
        QThread::usleep(100000);
        // In a do-while, continue jumps to the condition, so an idle thread still notices m_stop.
        if (m_taskQueue.count() == 0)
            continue;
        const QList<RenderingTask> tasks = m_taskQueue.takeAll();
        // Five waiting tasks mean four dropped and one rendered.
        m_droppedTaskCount += int(tasks.size() - 1);
        ++m_startedRenderingCount;
        const QImage image = m_svgMapRenderer->render(tasks.last());
        ++m_renderingCount;
        if (!image.isNull()) {
            // Queued before the signal, so the receiver finds it.
            m_imageQueue.push(image);
            emit renderingDone();
        }
    } while (!m_stop);
    m_svgMapRenderer->releaseSvgRenderer();
}

} // namespace geo_map_renderer_impl
