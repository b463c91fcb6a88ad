#pragma once

#include "impl/rendering_task.h"
#include "impl/synchronized_queue.h"

#include <QImage>
#include <QThread>

#include <atomic>
#include <memory>

namespace geo_map_renderer_impl {

class SvgMapRenderer;

// Looks at its task queue every 100 ms and renders only the newest task queued
// since the last look. A plain QThread with its own loop: no event loop runs
// on it, and it is not watched by the execution monitor.
class RendererThread : public QThread
{
    Q_OBJECT

public:
    explicit RendererThread(QObject* parent = nullptr);
    // Tests pass a renderer of their own.
    RendererThread(std::unique_ptr<SvgMapRenderer> svgMapRenderer, QObject* parent);
    // Stops the loop and waits for it: at most one sleep and one rendering.
    ~RendererThread() override;

    void addTask(const RenderingTask& task);
    SynchronizedQueue<QImage>& imageQueue() { return m_imageQueue; }

    // For tests: tasks waiting for the next look, and what the loop did: tasks
    // it began to render, tasks it finished, older tasks it dropped unrendered.
    int queuedTaskCount() const { return int(m_taskQueue.count()); }
    int startedRenderingCount() const { return m_startedRenderingCount; }
    int renderingCount() const { return m_renderingCount; }
    int droppedTaskCount() const { return m_droppedTaskCount; }

signals:
    void renderingDone();

protected:
    void run() override;

private:
    SynchronizedQueue<RenderingTask> m_taskQueue;
    SynchronizedQueue<QImage> m_imageQueue;
    std::unique_ptr<SvgMapRenderer> m_svgMapRenderer;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_startedRenderingCount{0};
    std::atomic<int> m_renderingCount{0};
    std::atomic<int> m_droppedTaskCount{0};
};

} // namespace geo_map_renderer_impl
