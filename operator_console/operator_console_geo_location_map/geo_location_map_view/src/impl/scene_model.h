#pragma once

#include "geo_map_image.h"
#include "impl/navigation_item.h"
#include "impl/new_mark_item.h"
#include "impl/scene_theme.h"
#include "visitor_item.h"

#include <QList>
#include <QObject>

namespace geo_location_map_view_impl {

// What the scene draws: the map image, the theme, the visitors and the
// running animations. Scene thread only.
class SceneModel : public QObject
{
    Q_OBJECT

public:
    using VisitorItem = geo_location_map_view_model::VisitorItem;

    explicit SceneModel(QObject* parent = nullptr);

    const GeoMapImage& geoMapImage() const { return m_geoMapImage; }
    const SceneTheme& theme() const { return m_theme; }
    const QList<VisitorItem>& visitorItems() const { return m_visitorItems; }
    // The animations layer advances the items and drops finished ones.
    QList<NavigationItem>& navigationItems() { return m_navigationItems; }
    QList<NewMarkItem>& newMarkItems() { return m_newMarkItems; }

    void setVisitorItems(const QList<VisitorItem>& items);
    void setGeoMapImage(const GeoMapImage& image);
    // Marks already painted keep the old theme until the visitors or the
    // size change: nothing is emitted.
    void setTheme(const SceneTheme& theme);

    // Visitors at latitude 0 and longitude 0 are not stored (no location
    // known); each other one gets a "new visitor" pin of newMarkFrames frames
    // while there is a map image. A null map image drops every animation.
    void addVisitorItems(const QList<VisitorItem>& items, int newMarkFrames);
    // Replaces the stored items of the same ids; a changed label starts a
    // navigation disc at the new position while there is a map image.
    void updateVisitorItems(const QList<VisitorItem>& items);
    void removeVisitorItems(const QList<qint64>& ids);

signals:
    void geoMapImageUpdated();
    void visitorItemsUpdated();

private:
    bool canAnimate() const;

    GeoMapImage m_geoMapImage;
    SceneTheme m_theme;
    QList<VisitorItem> m_visitorItems;
    QList<NavigationItem> m_navigationItems;
    QList<NewMarkItem> m_newMarkItems;
};

} // namespace geo_location_map_view_impl
