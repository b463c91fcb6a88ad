/*
 * Hands the parent on to QObject and keeps no state; visitor data belongs to subclasses.
 */
#include "geo_location_map_view_model.h"

namespace geo_location_map_view_model {

GeoLocationMapViewModel::GeoLocationMapViewModel(QObject* parent)
    : QObject(parent)
{}

GeoLocationMapViewModel::~GeoLocationMapViewModel() = default;

} // namespace geo_location_map_view_model
