#pragma once

#include "geo_map_rendering_parameters.h"

#include <QByteArray>
#include <QImage>

#include <atomic>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace geo_map_renderer_impl {

class SvgLayer;
struct RenderingTask;

// Composes the map document from its layers, bottom first: ocean, grid, land,
// lakes, time zones, countries, shadow, clocks, and paints it. Built on the GUI
// thread (the default parameters read the palette), used on the rendering
// thread.
class SvgMapRenderer
{
public:
    SvgMapRenderer();
    virtual ~SvgMapRenderer();
    SvgMapRenderer(const SvgMapRenderer&) = delete;
    SvgMapRenderer& operator=(const SvgMapRenderer&) = delete;

    // The wrapper document with every layer's content appended in order.
    virtual QByteArray composeSvg(const GeoMapRenderingParameters& parameters) const;

    // The map stretched over an image of the task's size; the document is
    // composed again only when the parameters change or the last one did not
    // load. A document that does not load gives a transparent image; a task
    // of no area gives a null image.
    QImage render(const RenderingTask& task);
    // Drops the Qt SVG renderer; call it on the thread that rendered, so that
    // the QObject dies where it lives. The next render() makes a new one.
    void releaseSvgRenderer();

    // How often a document was composed, for tests.
    int composedCount() const { return m_composedCount; }

private:
    std::vector<std::unique_ptr<SvgLayer>> m_layers;
    GeoMapRenderingParameters m_parameters;
    // Made on the rendering thread, on first use.
    std::unique_ptr<QSvgRenderer> m_svgRenderer;
    std::atomic<int> m_composedCount{0};
};

} // namespace geo_map_renderer_impl
