/*
 * Holds the scene's state and announces changes by signals, which the visitors layer uses to drop
 * its cache and the scene to compose a new image. Visitor changes also start animations here, but
 * only while a map image is set.
 */
#include "impl/scene_model.h"

namespace geo_location_map_view_impl {

SceneModel::SceneModel(QObject* parent)
    : QObject(parent)
{}

void SceneModel::setVisitorItems(const QList<VisitorItem>& items)
{
    m_visitorItems = items;
    emit visitorItemsUpdated();
}

void SceneModel::setGeoMapImage(const GeoMapImage& image)
{
    m_geoMapImage = image;
    // Cleared before the signal, because the scene composes straight from it.
    if (!canAnimate()) {
        m_navigationItems.clear();
        m_newMarkItems.clear();
    }
    emit geoMapImageUpdated();
}

void SceneModel::setTheme(const SceneTheme& theme)
{
    m_theme = theme;
}

void SceneModel::addVisitorItems(const QList<VisitorItem>& items, int newMarkFrames)
{
    if (items.isEmpty())
        return;
    for (const VisitorItem& item : items) {
        if (item.latitude() == 0 && item.longitude() == 0)
            continue;
        m_visitorItems.append(item);
        if (newMarkFrames > 0 && canAnimate())
            m_newMarkItems.append(
                NewMarkItem(item.latitude(), item.longitude(), newMarkFrames, this));
    }
    // Emitted even if every item was skipped for lack of a location; this costs one needless
    // repaint.
    emit visitorItemsUpdated();
}

void SceneModel::updateVisitorItems(const QList<VisitorItem>& items)
{
    bool replaced = false;
    for (const VisitorItem& item : items) {
        for (VisitorItem& stored : m_visitorItems) {
            // An id that is not stored is ignored, not added; if several stored items share the
            // id, each is replaced.
            if (stored.visitorId() != item.visitorId())
                continue;
            // The labels must be compared before the stored item is overwritten below.
            if (stored.label() != item.label() && canAnimate())
                m_navigationItems.append(NavigationItem(item.latitude(), item.longitude(), this));
            stored = item;
            replaced = true;
        }
    }
    if (replaced)
        emit visitorItemsUpdated();
}

bool SceneModel::canAnimate() const
{
    // Until the view is first shown there is no map to draw on: animations
    // would only pile up and then play all at once.
    return !m_geoMapImage.image.isNull();
}

void SceneModel::removeVisitorItems(const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return;
    // Counted over all ids so that a batch emits one signal at most, and none if no id matched.
    qsizetype removed = 0;
    for (qint64 id : ids)
        removed += m_visitorItems.removeIf(
            [id](const VisitorItem& item) { return item.visitorId() == id; });
    if (removed > 0)
        emit visitorItemsUpdated();
}

} // namespace geo_location_map_view_impl
