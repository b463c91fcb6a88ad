#pragma once

#include <QObject>

class QSize;
struct GeoMapImage;
struct GeoMapRenderingParameters;

namespace geo_map_renderer_impl {
class GeoMapRendererImpl;
}

// Renders the world map on a thread of its own. geoMapImage() answers at once
// with the newest image it has (stretched to the size asked for, or a gradient
// of the ocean's colours before the first rendering) and asks for an exact
// rendering 300 ms after the last change; geoMapImageUpdated() tells when it
// has arrived. GUI thread only.
class GeoMapRenderer : public QObject
{
    Q_OBJECT

public:
    explicit GeoMapRenderer(QObject* parent);
    ~GeoMapRenderer() override;

    // In device pixels. The reference stays valid, but its content changes
    // with the next call or the next rendering: copy it.
    const GeoMapImage& geoMapImage(const QSize& size);
    const GeoMapRenderingParameters& parameters() const;
    void setParameters(const GeoMapRenderingParameters& parameters);

signals:
    void geoMapImageUpdated();

private:
    geo_map_renderer_impl::GeoMapRendererImpl* m_impl;
};
