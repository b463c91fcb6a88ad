#pragma once

class OptionsPage;
class OptionsWidget;

// The geo-location map of a profile's visitors. So far only its options page.
class GeoLocationMapView
{
public:
    // The "Geo-Location" page; registers the map's settings section first.
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);
};
