#pragma once

#include "geo_location_map_view.h"

class GeoMapRenderer;
class MonitoredThread;

namespace geo_location_map_view_model {
class ViewModelUpdatedEvent;
}

namespace geo_location_map_view_impl {

class Configurator;
class Scene;

// Asks the renderer for map images of its size, hands them and every visitor
// change to the scene, and paints the scene's image centred.
class GeoLocationMapViewImpl : public GeoLocationMapView
{
    Q_OBJECT

public:
    GeoLocationMapViewImpl(Profile* profile,
                           geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
                           QWidget* parent);
    // Quits the scene thread and waits for it.
    ~GeoLocationMapViewImpl() override;

    // In device pixels: at most 2.8 and at least 1/0.7 times as wide as high,
    // filling the width or the height of a widget of `size`.
    static QSize geoMapImageSize(const QSize& size, qreal devicePixelRatio);

    Profile* profile() const { return m_profile; }
    GeoMapRenderer* geoMapRenderer() const { return m_geoMapRenderer; }
    Scene* scene() const { return m_scene; }
    Configurator* configurator() const { return m_configurator; }
    MonitoredThread* sceneThread() const { return m_sceneThread; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onViewModelUpdatedEvent(const geo_location_map_view_model::ViewModelUpdatedEvent& event);
    void updateGeoMapImage();

    Profile* m_profile;
    geo_location_map_view_model::GeoLocationMapViewModel* m_viewModel;
    GeoMapRenderer* m_geoMapRenderer;
    MonitoredThread* m_sceneThread;
    Scene* m_scene;
    Configurator* m_configurator;
};

} // namespace geo_location_map_view_impl
