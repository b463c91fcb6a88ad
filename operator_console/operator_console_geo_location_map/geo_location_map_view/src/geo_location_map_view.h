#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace geo_location_map_view_model {
class GeoLocationMapViewModel;
}

// The world map with a profile's visitors on it. The map is rendered and the
// marks are painted on threads of their own; the widget shows the result.
class GeoLocationMapView : public QWidget
{
    Q_OBJECT

public:
    // The view model must outlive the view.
    static GeoLocationMapView*
    create(Profile* profile, geo_location_map_view_model::GeoLocationMapViewModel* viewModel,
           QWidget* parent);
    // The "Geo-Location" page; registers the map's settings section first.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

protected:
    explicit GeoLocationMapView(QWidget* parent);
};
