#include "geo_location_map_view.h"

#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_options_page.h"

OptionsPage* GeoLocationMapView::createOptionsPage(OptionsWidget* optionsWidget)
{
    geo_location_map_view_impl::registerGeoLocationMapConfig();
    return new geo_location_map_view_impl::GeoLocationMapOptionsPage(optionsWidget);
}
