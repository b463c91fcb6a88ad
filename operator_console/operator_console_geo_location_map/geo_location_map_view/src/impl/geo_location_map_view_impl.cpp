/*
 * Connects the map's parts: the renderer supplies map images, the view model supplies visitors,
 * and the scene combines them on its own thread. A resize or a newly rendered map sends an image
 * of the fitting size to the scene, and visitor events are passed on with a frame count for new
 * marks. When the scene reports an update, the widget repaints with the scene's latest image.
 * Construction and destruction follow a strict order, because the scene lives on another thread.
 */
#include "impl/geo_location_map_view_impl.h"

#include "geo_location_map_view_model.h"
#include "geo_map_image.h"
#include "geo_map_renderer.h"
#include "impl/configurator.h"
#include "impl/context_menu.h"
#include "impl/geo_location_map_config.h"
#include "impl/scene.h"

#include "monitored_thread.h"
#include "palette/m_palette.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geo_location_map_view_impl {

using geo_location_map_view_model::GeoLocationMapViewModel;
using geo_location_map_view_model::ViewModelUpdatedEvent;
using geo_location_map_view_model::VisitorItem;
using geo_location_map_view_model::VisitorUpdate;

namespace {

// The scene draws 20 frames a second.
constexpr int sceneFramesPerSecond = 20;

int roundedHalfAwayFromZero(double value)
{
    return int(std::round(value));
}

} // namespace

GeoLocationMapViewImpl::GeoLocationMapViewImpl(Profile* profile, GeoLocationMapViewModel* viewModel,
                                               QWidget* parent)
    : GeoLocationMapView(parent)
    , m_profile(profile)
    , m_viewModel(viewModel)
    , m_geoMapRenderer(new GeoMapRenderer(this))
    , m_sceneThread(new MonitoredThread(this))
    , m_scene(new Scene)
{
    // The configurator reads the section at once.
    registerGeoLocationMapConfig();
    // Comes after the initializer list has made the renderer and the scene, since the configurator
    // sends settings to both at once.
    m_configurator = new Configurator(this);
    connect(viewModel, &GeoLocationMapViewModel::viewModelUpdatedEvent, this,
            &GeoLocationMapViewImpl::onViewModelUpdatedEvent);
    connect(m_geoMapRenderer, &GeoMapRenderer::geoMapImageUpdated, this,
            &GeoLocationMapViewImpl::updateGeoMapImage);
    m_scene->moveToThread(m_sceneThread);
    connect(m_sceneThread, &QThread::finished, m_scene, &QObject::deleteLater);
    // Queued, so that update() runs on the widget's thread, as Qt requires, and not on the
    // scene's.
    connect(m_scene, &Scene::updated, this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    m_sceneThread->start(QThread::InheritPriority);
    // Queued to the scene thread, so start() runs there once its event loop is going.
    QMetaObject::invokeMethod(m_scene, &Scene::start, Qt::QueuedConnection);
    m_scene->setVisitors(viewModel->visitorItems());
}

GeoLocationMapViewImpl::~GeoLocationMapViewImpl()
{
    // Children go only after this body, when the scene is gone: nothing
    // that hands the scene commands may outlive it.
    delete m_configurator;
    m_configurator = nullptr;
    // The renderer is a child and outlives this body, so its signal must no longer reach
    // updateGeoMapImage(), which uses the scene.
    disconnect(m_geoMapRenderer, nullptr, this, nullptr);
    m_sceneThread->quit();
    // Destroying a QThread that is still running aborts the program, so the wait must come before
    // the delete.
    m_sceneThread->wait();
    // The scene was deleted on its thread as the thread finished.
    delete m_sceneThread;
    m_scene = nullptr;
}

QSize GeoLocationMapViewImpl::geoMapImageSize(const QSize& size, qreal devicePixelRatio)
{
    // The width is limited first and the height then follows from it. A 1000 × 200 widget gives
    // 560 × 200, and a 400 × 1000 one gives 400 × 280. Scaling comes last: at a ratio of 1.5 the
    // latter becomes 600 × 420.
    const int width = std::min(size.width(), int(std::trunc(size.height() * 1.4 * 2)));
    const int height = std::min(size.height(), int(std::trunc(width * 1.4 * 0.5)));
    return QSize(roundedHalfAwayFromZero(width * devicePixelRatio),
                 roundedHalfAwayFromZero(height * devicePixelRatio));
}

void GeoLocationMapViewImpl::updateGeoMapImage()
{
    const QSize size = geoMapImageSize(this->size(), devicePixelRatioF());
    m_scene->setGeoMapImage(m_geoMapRenderer->geoMapImage(size));
}

void GeoLocationMapViewImpl::resizeEvent(QResizeEvent* event)
{
    GeoLocationMapView::resizeEvent(event);
    updateGeoMapImage();
}

void GeoLocationMapViewImpl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::forObject(this);
    painter.fillRect(rect(), palette->isDark() ? palette->bg(0) : palette->bg(5));
    QImage image = m_scene->viewportImage();
    if (image.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // Set on a local copy. The image is in device pixels, so without the ratio it would be drawn
    // too large: 600 × 420 at 1.5 covers 400 × 280 and, in a widget 1000 high, starts at y = 360.
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(int((width() - image.width() / ratio) * 0.5),
                             int((height() - image.height() / ratio) * 0.5)),
                      image);
}

void GeoLocationMapViewImpl::contextMenuEvent(QContextMenuEvent*)
{
    (new ContextMenu(this))->popup();
}

// Turns the interval into scene frames: 30 seconds give 600. While the model is loading the count
// is 0, whatever the setting.
void GeoLocationMapViewImpl::onViewModelUpdatedEvent(const ViewModelUpdatedEvent& event)
{
    QList<VisitorItem> updated;
    updated.reserve(event.visitorUpdates().size());
    for (const VisitorUpdate& update : event.visitorUpdates())
        updated.append(update.newVisitorItem());
    // The stored interval is not bounded: a huge one must not overflow.
    const qint64 frames =
        m_viewModel->isLoading()
            ? 0
            : qint64(GeoLocationMapConfig::getFrom(m_profile).m_showNewVisitorToolTipIntervalSec) *
                  sceneFramesPerSecond;
    // Bounds the count to what an int holds: a negative interval becomes 0, and 200,000,000
    // seconds, or 4,000,000,000 frames, become the largest int.
    m_scene->updateVisitors(event.newVisitorItems(), updated, event.removedVisitorIds(),
                            int(std::clamp<qint64>(frames, 0, std::numeric_limits<int>::max())));
}

} // namespace geo_location_map_view_impl
