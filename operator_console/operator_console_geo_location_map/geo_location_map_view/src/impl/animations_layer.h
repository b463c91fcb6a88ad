#pragma once

#include <QObject>

class QImage;

namespace geo_location_map_view_impl {

class SceneModel;

// Draws the next frame of every running animation and drops the finished
// ones, on the tick after their last frame. Scene thread.
class AnimationsLayer : public QObject
{
    Q_OBJECT

public:
    AnimationsLayer(SceneModel* sceneModel, QObject* parent);

    bool hasAnimations() const;
    // Every disc below every pin.
    void draw(QImage* dest);

private:
    SceneModel* m_sceneModel;
};

} // namespace geo_location_map_view_impl
