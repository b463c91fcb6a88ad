#pragma once

#include "options_widget/options_page.h"

class MCheckBox;
class MSpinBox;

namespace geo_location_map_view_impl {

// The "Geo-Location" page of the options dialog: the map's layers and how
// long a new visitor stays marked.
class GeoLocationMapOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit GeoLocationMapOptionsPage(OptionsWidget* optionsWidget);
    ~GeoLocationMapOptionsPage() override;

    void load() override;
    void save() override;

    MCheckBox* showClocksCheckBox() const { return m_showClocks; }
    MCheckBox* showGridCheckBox() const { return m_showGrid; }
    MCheckBox* showNightShadowCheckBox() const { return m_showNightShadow; }
    MCheckBox* colorizeTimeZonesCheckBox() const { return m_colorizeTimeZones; }
    MSpinBox* newVisitorIntervalSpinBox() const { return m_newVisitorInterval; }

private:
    MCheckBox* m_showClocks;
    MCheckBox* m_showGrid;
    MCheckBox* m_showNightShadow;
    MCheckBox* m_colorizeTimeZones;
    MSpinBox* m_newVisitorInterval;
};

} // namespace geo_location_map_view_impl
