/*
 * Builds one SVG document from the layers and paints it with Qt's SVG renderer. render() keeps the
 * loaded document together with the parameters it was made from, so a new size alone costs only a
 * repaint. Composing copies the layers' nodes into the wrapper in vector order, and SVG paints
 * later siblings over earlier ones.
 */
#include "impl/svg_map_renderer.h"

#include "impl/clocks_layer.h"
#include "impl/map_layers.h"
#include "impl/rendering_task.h"
#include "impl/shadow_layer.h"
#include "impl/svg_documents.h"

#include <QDomElement>
#include <QPainter>
#include <QSvgRenderer>

namespace geo_map_renderer_impl {

SvgMapRenderer::SvgMapRenderer()
{
    m_layers.push_back(std::make_unique<OceanLayer>());
    m_layers.push_back(std::make_unique<GridLayer>());
    m_layers.push_back(std::make_unique<LandLayer>());
    m_layers.push_back(std::make_unique<LakesLayer>());
    m_layers.push_back(std::make_unique<TimeZonesLayer>());
    m_layers.push_back(std::make_unique<CountriesLayer>());
    m_layers.push_back(std::make_unique<ShadowLayer>());
    m_layers.push_back(std::make_unique<ClocksLayer>());
}

SvgMapRenderer::~SvgMapRenderer() = default;

QByteArray SvgMapRenderer::composeSvg(const GeoMapRenderingParameters& parameters) const
{
    QDomDocument wrapper = svgDocuments().document(SvgDocumentKind::Wrapper);
    QDomElement root = wrapper.documentElement();
    for (const std::unique_ptr<SvgLayer>& layer : m_layers) {
        const QDomDocument document = layer->toSvgDocument(parameters);
        const QDomElement layerRoot = document.documentElement();
        // Only the children of the layer's root are taken, so attributes on that root are lost.
        // importNode makes a deep copy owned by the wrapper, as a node of another document cannot
        // simply be appended.
        for (QDomNode child = layerRoot.firstChild(); !child.isNull(); child = child.nextSibling())
            root.appendChild(wrapper.importNode(child, true));
    }
    return wrapper.toByteArray(1);
}

QImage SvgMapRenderer::render(const RenderingTask& task)
{
    if (!m_svgRenderer)
        m_svgRenderer = std::make_unique<QSvgRenderer>();
    if (!m_svgRenderer->isValid() || task.parameters != m_parameters) {
        m_svgRenderer->load(composeSvg(task.parameters));
        // Stored even when the load failed; the isValid() test above is what forces another
        // attempt.
        m_parameters = task.parameters;
        ++m_composedCount;
    }
    if (task.imageSize.isEmpty())
        return QImage();
    QImage image(task.imageSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage has uninitialised pixels.
    image.fill(Qt::transparent);
    if (m_svgRenderer->isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_svgRenderer->render(&painter);
    }
    return image;
}

void SvgMapRenderer::releaseSvgRenderer()
{
    // A new renderer is not valid, so the next render() composes again.
    m_svgRenderer.reset();
}

} // namespace geo_map_renderer_impl
