/*
 * Shows a pin at a fixed place for a given number of frames, each draw stepping the index that
 * also sets the opacity.
 */
#include "impl/new_mark_item.h"

#include "impl/scene_model.h"

#include <QPainter>

namespace geo_location_map_view_impl {

namespace {

constexpr float fadingFrames = 20;

} // namespace

NewMarkItem::NewMarkItem(double latitude, double longitude, int frameCount, SceneModel* sceneModel)
    : m_latitude(latitude)
    , m_longitude(longitude)
    , m_frameCount(frameCount)
    , m_sceneModel(sceneModel)
{}

bool NewMarkItem::hasNextFrame() const
{
    return m_frameIndex < m_frameCount;
}

float NewMarkItem::opacity() const
{
    // With 60 frames, index 0 gives 60 / 20 = 3, index 40 gives 1 and index 59 gives 0.05, so only
    // the end fades.
    return float(m_frameCount - m_frameIndex) / fadingFrames;
}

void NewMarkItem::drawNextFrame(QPainter* painter)
{
    if (!hasNextFrame()) {
        qCritical("No more frames");
        return;
    }
    const QPoint point = m_sceneModel->geoMapImage().geoToImagePoint(m_latitude, m_longitude);
    const QImage& pin = m_sceneModel->theme().newVisitorMark;
    painter->setOpacity(opacity());
    // The tip of the pin marks the place.
    painter->drawImage(point - QPoint(pin.width() / 2, pin.height()), pin);
    ++m_frameIndex;
}

} // namespace geo_location_map_view_impl
