#pragma once

#include "geo_location_map_view_model.h"

class ModelEvent;
class Visitor;
class ViewContext;

namespace info_pane_impl {

// Feeds the map with the pool's visitors and one event per pool update.
class GeoLocationMapViewModelImpl : public geo_location_map_view_model::GeoLocationMapViewModel
{
    Q_OBJECT

public:
    GeoLocationMapViewModelImpl(ViewContext* viewContext, QObject* parent);

    QList<geo_location_map_view_model::VisitorItem> visitorItems() const override;
    bool isLoading() const override;

private:
    geo_location_map_view_model::VisitorItem makeVisitorItem(const Visitor& visitor) const;
    void onModelEvent(const ModelEvent& event);

    ViewContext* m_viewContext;
};

} // namespace info_pane_impl
