/*
 * Shows the map's settings as four check boxes and a spin box and moves them between the profile
 * and the controls. load() fills the controls from the profile's section, and save() builds a new
 * section from them and stores it. The stored interval may lie outside the spin box's range, so it
 * is bounded on the way in.
 */
#include "impl/geo_location_map_options_page.h"

#include "geo_location_map_view_texts.h"
#include "impl/geo_location_map_config.h"
#include "impl/icons.h"

#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "mspinbox/m_spin_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace geo_location_map_view_impl {

namespace {

// Bounds in seconds, used both for the spin box's range and for clamping in load(), so the two
// always agree.
constexpr int minimumInterval = 1;
constexpr int maximumInterval = 999;

} // namespace

GeoLocationMapOptionsPage::GeoLocationMapOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_showClocks(new MCheckBox(GeoLocationMapViewTexts::showClocks(), this))
    , m_showGrid(new MCheckBox(GeoLocationMapViewTexts::showGrid(), this))
    , m_showNightShadow(new MCheckBox(GeoLocationMapViewTexts::showNightShadow(), this))
    , m_colorizeTimeZones(new MCheckBox(GeoLocationMapViewTexts::colorizeTimeZones(), this))
    , m_newVisitorInterval(new MSpinBox(this))
{
    setIcon(Icons::instance().optionsPageIcon);
    setTitle(GeoLocationMapViewTexts::geoLocation());
    // The same name that the context menu passes to showOptionsWidget(), which ties this page to
    // the "Options..." action.
    setConfigSectionClassName(GeoLocationMapConfig::staticConfigSectionClassName());
    m_newVisitorInterval->setRange(minimumInterval, maximumInterval);
    m_newVisitorInterval->setTextEditable(true);

    auto* layout = new QVBoxLayout(this);
    auto* intervalRow = new QHBoxLayout;
    auto* before = new MLabel(GeoLocationMapViewTexts::showNewVisitorToolTipDuring(), this);
    auto* after = new MLabel(GeoLocationMapViewTexts::seconds(), this);
    // One line each, centred on the spin box rather than drawn at its top.
    for (MLabel* label : {before, after})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    intervalRow->addWidget(before, 0, Qt::AlignVCenter);
    intervalRow->addWidget(m_newVisitorInterval);
    intervalRow->addWidget(after, 0, Qt::AlignVCenter);
    // Takes up the spare width, so the labels and the spin box stay together at one side.
    intervalRow->addStretch();
    layout->addLayout(intervalRow);
    for (MCheckBox* box : {m_showClocks, m_showGrid, m_showNightShadow, m_colorizeTimeZones})
        layout->addWidget(box);
    // Takes up the spare height below the check boxes.
    layout->addStretch();

    watchControls(
        {m_showClocks, m_showGrid, m_newVisitorInterval, m_showNightShadow, m_colorizeTimeZones});
}

GeoLocationMapOptionsPage::~GeoLocationMapOptionsPage() = default;

// An interval outside 1 to 999 is shown as the nearest bound: a stored 0 appears as 1 and 5000 as
// 999. The profile keeps its own value until save() runs.
void GeoLocationMapOptionsPage::load()
{
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(profile());
    m_showClocks->setChecked(config.m_showClocksTimeZones);
    m_showGrid->setChecked(config.m_showGrid);
    // Bounded here, without the spin box's complaint: the stored value is the
    // user's own, from an older version or a hand edit.
    m_newVisitorInterval->setValue(
        std::clamp(config.m_showNewVisitorToolTipIntervalSec, minimumInterval, maximumInterval));
    m_showNightShadow->setChecked(config.m_showDayNightShadow);
    m_colorizeTimeZones->setChecked(config.m_colorizeTimeZones);
}

void GeoLocationMapOptionsPage::save()
{
    // Starts from the defaults, and the lines below overwrite all five fields. A setting added to
    // the section needs a line here, or saving the page would reset it to its default.
    GeoLocationMapConfig config;
    config.m_showClocksTimeZones = m_showClocks->isChecked();
    config.m_showGrid = m_showGrid->isChecked();
    config.m_showNewVisitorToolTipIntervalSec = m_newVisitorInterval->value();
    config.m_showDayNightShadow = m_showNightShadow->isChecked();
    config.m_colorizeTimeZones = m_colorizeTimeZones->isChecked();
    config.saveTo(profile());
}

} // namespace geo_location_map_view_impl
