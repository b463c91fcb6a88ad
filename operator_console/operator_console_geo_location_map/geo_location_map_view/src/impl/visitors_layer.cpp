/*
 * Keeps the visitor marks in a transparent image that is repainted only when needed and blended
 * over the map at each composition. Model signals merely empty the cache; the next draw() fills it
 * again from the model's current visitors, map and theme.
 */
#include "impl/visitors_layer.h"

#include "impl/scene_model.h"

#include <QPainter>

namespace geo_location_map_view_impl {

using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

// The scene builds this layer before making its own connection to geoMapImageUpdated. Slots run in
// the order of connection, so the cache is already dropped when the scene composes the new map.
VisitorsLayer::VisitorsLayer(SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_sceneModel(sceneModel)
{
    connect(sceneModel, &SceneModel::visitorItemsUpdated, this,
            &VisitorsLayer::onVisitorItemsUpdated);
    // Another map area puts every mark at another point.
    connect(sceneModel, &SceneModel::geoMapImageUpdated, this,
            &VisitorsLayer::onVisitorItemsUpdated);
}

void VisitorsLayer::onVisitorItemsUpdated()
{
    // The null image is also what isCacheNull() reports, which makes the scene's next service tick
    // compose again.
    m_cache = QImage();
}

void VisitorsLayer::draw(QImage* dest)
{
    if (dest->isNull()) {
        qCritical("dest->isNull()");
        return;
    }
    if (m_cache.isNull() || m_cache.size() != dest->size())
        paintCache(dest->size());
    QPainter painter(dest);
    painter.drawImage(0, 0, m_cache);
}

void VisitorsLayer::paintCache(const QSize& size)
{
    m_cache = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_cache.fill(Qt::transparent);
    const GeoMapImage& map = m_sceneModel->geoMapImage();
    const SceneTheme& theme = m_sceneModel->theme();
    const auto drawCentred = [&](QPainter* painter, const VisitorItem& item, const QImage& mark) {
        const QPoint point = map.geoToImagePoint(item.latitude(), item.longitude());
        painter->drawImage(point - QPoint(mark.width() / 2, mark.height() / 2), mark);
    };
    QPainter painter(&m_cache);
    // Every chat mark above every presence dot.
    for (const VisitorItem& item : m_sceneModel->visitorItems()) {
        if (item.isPresent())
            drawCentred(&painter, item, theme.presenceMark);
    }
    // A visitor who is present and chatting gets both marks. Those with a default status are
    // skipped, so chatMark() is not asked for them.
    for (const VisitorItem& item : m_sceneModel->visitorItems()) {
        if (item.chatStatus() != VisitorChatStatus())
            drawCentred(&painter, item, theme.chatMark(item.chatStatus()));
    }
}

} // namespace geo_location_map_view_impl
