/*
 * Advances the animations kept in the scene model by one frame per draw() and paints them into the
 * given image. The lists belong to the model, so drawing here also changes the model.
 */
#include "impl/animations_layer.h"

#include "impl/scene_model.h"

#include <QImage>
#include <QPainter>

namespace geo_location_map_view_impl {

namespace {

template <typename Item>
void drawNextFrames(QList<Item>* items, QPainter* painter)
{
    for (auto it = items->begin(); it != items->end();) {
        if (it->hasNextFrame()) {
            it->drawNextFrame(painter);
            ++it;
        } else {
            // erase() returns the item after the removed one, so the iterator must not be advanced
            // here as well.
            it = items->erase(it);
        }
    }
}

} // namespace

AnimationsLayer::AnimationsLayer(SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_sceneModel(sceneModel)
{}

bool AnimationsLayer::hasAnimations() const
{
    return !m_sceneModel->navigationItems().isEmpty() || !m_sceneModel->newMarkItems().isEmpty();
}

void AnimationsLayer::draw(QImage* dest)
{
    if (dest->isNull()) {
        qCritical("dest->isNull()");
        return;
    }
    QPainter painter(dest);
    // The order sets the stacking: new marks are painted over navigation items.
    drawNextFrames(&m_sceneModel->navigationItems(), &painter);
    drawNextFrames(&m_sceneModel->newMarkItems(), &painter);
}

} // namespace geo_location_map_view_impl
