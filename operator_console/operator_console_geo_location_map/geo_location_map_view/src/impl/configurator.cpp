/*
 * Carries settings from the profile and colours from the palette to the map renderer and the
 * scene. apply() runs at construction and again when the map's section or the palette changes, and
 * it also starts or stops the clock timer. The timer then compares minutes and hands the renderer
 * a new time only when the minute has changed.
 */
#include "impl/configurator.h"

#include "geo_map_renderer.h"
#include "geo_map_rendering_parameters.h"
#include "impl/geo_location_map_config.h"
#include "impl/geo_location_map_view_impl.h"
#include "impl/scene.h"
#include "impl/scene_theme_builder.h"

#include "palette/m_palette.h"
#include "profile.h"
#include "time/clock.h"

#include <QTimer>

namespace geo_location_map_view_impl {

namespace {

constexpr int clockCheckIntervalMs = 1000;
constexpr qint64 msPerMinute = 60000;

} // namespace

Configurator::Configurator(GeoLocationMapViewImpl* view)
    : QObject(view)
    , m_view(view)
{
    connect(view->profile(), &Profile::profileUpdated, this, &Configurator::onProfileUpdated);
    connect(MPalette::forObject(this), &MPalette::changed, this, &Configurator::apply);
    // Uses the view's renderer and scene straight away, so the view must have created both before
    // it makes a configurator.
    apply();
}

void Configurator::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const GeoLocationMapConfig& before = GeoLocationMapConfig::getFrom(event.oldConfigSections());
    const GeoLocationMapConfig& after = GeoLocationMapConfig::getFrom(event.newConfigSections());
    // Other sections of the profile change too; comparing this one avoids a new render for them.
    if (!(before == after))
        apply();
}

void Configurator::apply()
{
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(m_view->profile());
    const MPalette* palette = MPalette::forObject(this);
    GeoMapRenderingParameters parameters;
    parameters.colors = GeoMapColors(palette);
    parameters.showGrid = config.m_showGrid;
    parameters.showDayNightShadow = config.m_showDayNightShadow;
    parameters.colorizeTimeZones = config.m_colorizeTimeZones;
    parameters.showClocks = config.m_showClocksTimeZones;
    // Time 0: the renderer takes the time of rendering.
    GeoMapRenderer* renderer = m_view->geoMapRenderer();
    renderer->setParameters(parameters);
    m_view->scene()->setTheme(SceneThemeBuilder(palette).build());

    // Reads the parameters back, so the timer follows what the renderer holds.
    const GeoMapRenderingParameters& held = renderer->parameters();
    if (!held.showDayNightShadow && !held.showClocks) {
        // Deleted at once: a timer handed to deleteLater would still fire
        // until the event loop got round to it.
        delete m_clockTimer;
        m_clockTimer = nullptr;
    } else if (!m_clockTimer) {
        // Made only if there is none yet, so repeated apply() calls leave a running timer
        // undisturbed.
        m_clockTimer = new QTimer(this);
        m_clockTimer->setInterval(clockCheckIntervalMs);
        connect(m_clockTimer, &QTimer::timeout, this, &Configurator::onClockTimer);
        m_clockTimer->start();
    }
}

void Configurator::onClockTimer()
{
    GeoMapRenderer* renderer = m_view->geoMapRenderer();
    GeoMapRenderingParameters parameters = renderer->parameters();
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // Integer division gives the number of the minute: 61000 and 119000 both give 1, so nothing
    // happens, while 120000 gives 2 and renders. A held time of 0 differs from any present minute.
    if (parameters.time / msPerMinute != now / msPerMinute) {
        parameters.time = now;
        renderer->setParameters(parameters);
    }
}

} // namespace geo_location_map_view_impl
