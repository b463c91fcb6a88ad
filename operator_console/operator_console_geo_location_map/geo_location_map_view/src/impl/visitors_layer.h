#pragma once

#include <QImage>
#include <QObject>

namespace geo_location_map_view_impl {

class SceneModel;

// The marks of all visitors: painted once into a cached layer of the map's
// size and copied onto every composed image. Scene thread.
class VisitorsLayer : public QObject
{
    Q_OBJECT

public:
    VisitorsLayer(SceneModel* sceneModel, QObject* parent);

    // Null until the next draw after a change of the visitors.
    bool isCacheNull() const { return m_cache.isNull(); }
    void draw(QImage* dest);

private:
    void onVisitorItemsUpdated();
    void paintCache(const QSize& size);

    SceneModel* m_sceneModel;
    QImage m_cache;
};

} // namespace geo_location_map_view_impl
