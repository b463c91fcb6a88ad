/*
 * Gives callers the map widget and its options page through the public header alone, while the
 * concrete classes stay in impl.
 */
#include "geo_location_map_view.h"

#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_options_page.h"
#include "impl/geo_location_map_view_impl.h"

GeoLocationMapView::GeoLocationMapView(QWidget* parent)
    : QWidget(parent)
{}

GeoLocationMapView*
GeoLocationMapView::create(Profile* profile,
                           geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
                           QWidget* parent)
{
    return new geo_location_map_view_impl::GeoLocationMapViewImpl(profile, viewModel, parent);
}

OptionsPage* GeoLocationMapView::createOptionsPage(OptionsWidget* optionsWidget)
{
    // Comes first because the page reads and writes this section of the profile.
    geo_location_map_view_impl::registerGeoLocationMapConfig();
    return new geo_location_map_view_impl::GeoLocationMapOptionsPage(optionsWidget);
}
