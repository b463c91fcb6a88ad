#pragma once

#include <QObject>

class ProfileUpdatedEvent;
class QTimer;

namespace geo_location_map_view_impl {

class GeoLocationMapViewImpl;

// Applies the profile's map settings and the palette to the renderer and the
// scene, and re-renders the night shadow and the clocks when the minute
// changes. The once-a-second check exists only while either is shown.
class Configurator : public QObject
{
    Q_OBJECT

public:
    explicit Configurator(GeoLocationMapViewImpl* view);

    // Null while neither the shadow nor the clocks are shown.
    QTimer* clockTimer() const { return m_clockTimer; }

public slots:
    // Also makes the next clock tick render again.
    void apply();

private slots:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onClockTimer();

private:
    GeoLocationMapViewImpl* m_view;
    QTimer* m_clockTimer = nullptr;
};

} // namespace geo_location_map_view_impl
