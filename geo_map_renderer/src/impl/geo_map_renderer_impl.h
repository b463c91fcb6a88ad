/*
 * Keeps the state behind the public renderer on the GUI thread: the images, the parameters and the
 * size wanted, with the timer and thread that turn them into a new rendering.
 */
#pragma once

#include "geo_map_image.h"
#include "geo_map_rendering_parameters.h"

#include <QObject>
#include <QSize>

class QTimer;

namespace geo_map_renderer_impl {

class RendererThread;

class GeoMapRendererImpl : public QObject
{
    Q_OBJECT

public:
    explicit GeoMapRendererImpl(QObject* parent);
    ~GeoMapRendererImpl() override;

    const GeoMapImage& geoMapImage(const QSize& size);
    const GeoMapRenderingParameters& parameters() const { return m_parameters; }
    void setParameters(const GeoMapRenderingParameters& parameters);

    RendererThread* rendererThreadForTesting() const { return m_rendererThread; }
    QTimer* renderTimerForTesting() const { return m_renderTimer; }

signals:
    void geoMapImageUpdated();

private slots:
    void onRenderingDone();
    void render();

private:
    static bool isValidImageSize(const QSize& size);

    // What requests of a new size are scaled from.
    GeoMapImage m_sourceImage;
    // What geoMapImage() hands out.
    GeoMapImage m_currentImage;
    // A child of this object, but deleted explicitly in the destructor, before the members go.
    RendererThread* m_rendererThread;
    // Negative until geoMapImage() first needs another size; until then setParameters() starts no
    // timer.
    QSize m_imageSize{-1, -1};
    GeoMapRenderingParameters m_parameters;
    QTimer* m_renderTimer;
};

} // namespace geo_map_renderer_impl
