#pragma once

#include "view_model_updated_event.h"
#include "visitor_item.h"

#include <QList>
#include <QObject>

namespace geo_location_map_view_model {

// What the map asks of the visitor views: every known visitor once, when the
// map is built, then one event per batch of changes, on the GUI thread. The
// implementation outlives the map, which never deletes it.
class GeoLocationMapViewModel : public QObject
{
    Q_OBJECT

public:
    explicit GeoLocationMapViewModel(QObject* parent);
    ~GeoLocationMapViewModel() override;

    // Every visitor, those at latitude 0 and longitude 0 included; any order.
    virtual QList<VisitorItem> visitorItems() const = 0;
    // True while the visitor list is being loaded: the map marks no visitor
    // as new meanwhile.
    virtual bool isLoading() const = 0;

signals:
    void viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent event);
};

} // namespace geo_location_map_view_model
