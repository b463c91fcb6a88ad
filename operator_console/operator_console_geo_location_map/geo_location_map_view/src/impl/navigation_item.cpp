/*
 * Plays one animation at a fixed latitude and longitude; each draw looks up the theme and the map
 * image afresh, so a change of either takes effect from the next frame.
 */
#include "impl/navigation_item.h"

#include "impl/scene_model.h"

#include <QPainter>

namespace geo_location_map_view_impl {

NavigationItem::NavigationItem(double latitude, double longitude, SceneModel* sceneModel)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_sceneModel(sceneModel)
{}

bool NavigationItem::hasNextFrame() const
{
    // The theme's list sets the length, so an empty list ends the animation at once.
    return m_frameIndex >= 0 && m_frameIndex < m_sceneModel->theme().navigationFrames.size();
}

void NavigationItem::drawNextFrame(QPainter* painter)
{
    if (!hasNextFrame()) {
        qCritical("No more frames");
        return;
    }
    const QPoint point = m_sceneModel->geoMapImage().geoToImagePoint(m_latitude, m_longitude);
    const QImage& frame = m_sceneModel->theme().navigationFrames.at(m_frameIndex);
    painter->drawImage(point - QPoint(frame.width() / 2, frame.height() / 2), frame);
    ++m_frameIndex;
}

} // namespace geo_location_map_view_impl
