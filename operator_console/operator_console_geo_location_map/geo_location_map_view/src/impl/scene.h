#pragma once

#include "impl/scene_command_queue.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <mutex>

struct GeoMapImage;
class QTimer;

namespace geo_location_map_view_model {
class VisitorItem;
}

namespace geo_location_map_view_impl {

class AnimationsLayer;
class SceneCommandHandler;
class SceneModel;
struct SceneTheme;
class VisitorsLayer;

// Composes what the map view shows: the map image, the visitor marks over it
// and the running animations over those, on a thread of its own. Built
// without a parent on the GUI thread and moved to its thread; start() runs
// there. The GUI thread only queues commands and copies the finished image;
// `updated` tells it a new one is there. The two mutexes are never held
// together, nor while calling out.
class Scene : public QObject
{
    Q_OBJECT

public:
    using VisitorItem = geo_location_map_view_model::VisitorItem;

    // GUI thread.
    Scene();
    ~Scene() override;

    // GUI thread. Null until the first composition onto a map image.
    QImage viewportImage() const;
    void setGeoMapImage(const GeoMapImage& geoMapImage);
    void setTheme(const SceneTheme& theme);
    void setVisitors(const QList<VisitorItem>& visitorItems);
    void updateVisitors(const QList<VisitorItem>& newVisitorItems,
                        const QList<VisitorItem>& updatedVisitorItems,
                        const QList<qint64>& removedVisitorIds, int newMarkFrames);

public slots:
    // Scene thread: services the queue every 50 ms from now on. A second
    // call changes nothing.
    void start();

signals:
    void updated();

private slots:
    void onService();
    void updateViewportImage();

private:
    SceneModel* m_sceneModel;
    VisitorsLayer* m_visitorsLayer;
    AnimationsLayer* m_animationsLayer;
    mutable std::mutex m_viewportImageMutex;
    QImage m_viewportImage;
    SceneCommandQueue m_commandQueue;
    SceneCommandHandler* m_commandHandler;
    QTimer* m_serviceTimer = nullptr;
};

} // namespace geo_location_map_view_impl
