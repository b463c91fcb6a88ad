/*
 * Forwards calls to an implementation object that holds the thread, timer and images, and passes
 * its update signal on.
 */
#include "geo_map_renderer.h"

#include "impl/geo_map_renderer_impl.h"

GeoMapRenderer::GeoMapRenderer(QObject* parent)
    : QObject(parent)
    , m_impl(new geo_map_renderer_impl::GeoMapRendererImpl(this))
{
    connect(m_impl, &geo_map_renderer_impl::GeoMapRendererImpl::geoMapImageUpdated, this,
            &GeoMapRenderer::geoMapImageUpdated);
}

// The implementation stops its thread before anything else goes.
GeoMapRenderer::~GeoMapRenderer()
{
    // Deleted here although it is also a child: QObject's destructor would do it only after this
    // class's part is gone.
    delete m_impl;
}

const GeoMapImage& GeoMapRenderer::geoMapImage(const QSize& size)
{
    return m_impl->geoMapImage(size);
}

const GeoMapRenderingParameters& GeoMapRenderer::parameters() const
{
    return m_impl->parameters();
}

void GeoMapRenderer::setParameters(const GeoMapRenderingParameters& parameters)
{
    m_impl->setParameters(parameters);
}
