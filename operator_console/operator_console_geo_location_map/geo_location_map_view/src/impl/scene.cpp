#include "impl/scene.h"

#include "impl/animations_layer.h"
#include "impl/scene_command_handler.h"
#include "impl/scene_model.h"
#include "impl/visitors_layer.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace geo_location_map_view_impl {

namespace {

constexpr int serviceIntervalMs = 50;

// A call from the wrong thread would race with the other side: stop at once.
void requireGuiThread()
{
    if (QThread::currentThread() != qApp->thread())
        qFatal("%s", "QThread::currentThread() == qApp->thread()");
}

void requireSceneThread()
{
    if (QThread::currentThread() == qApp->thread())
        qFatal("%s", "QThread::currentThread() != qApp->thread()");
}

} // namespace

Scene::Scene()
{
    requireGuiThread();
    m_sceneModel = new SceneModel(this);
    m_visitorsLayer = new VisitorsLayer(m_sceneModel, this);
    m_animationsLayer = new AnimationsLayer(m_sceneModel, this);
    m_commandHandler = new SceneCommandHandler(&m_commandQueue, m_sceneModel, this);
    // A new map image shows at once, not at the next tick.
    connect(m_sceneModel, &SceneModel::geoMapImageUpdated, this, &Scene::updateViewportImage);
}

Scene::~Scene() = default;

QImage Scene::viewportImage() const
{
    requireGuiThread();
    const std::lock_guard locker(m_viewportImageMutex);
    return m_viewportImage;
}

void Scene::setGeoMapImage(const GeoMapImage& geoMapImage)
{
    requireGuiThread();
    m_commandQueue.push(std::make_unique<SetGeoMapImageCommand>(geoMapImage));
}

void Scene::setTheme(const SceneTheme& theme)
{
    requireGuiThread();
    m_commandQueue.push(std::make_unique<SetThemeCommand>(theme));
}

void Scene::setVisitors(const QList<VisitorItem>& visitorItems)
{
    requireGuiThread();
    m_commandQueue.push(std::make_unique<SetVisitorsCommand>(visitorItems));
}

void Scene::updateVisitors(const QList<VisitorItem>& newVisitorItems,
                           const QList<VisitorItem>& updatedVisitorItems,
                           const QList<qint64>& removedVisitorIds, int newMarkFrames)
{
    requireGuiThread();
    m_commandQueue.push(std::make_unique<UpdateVisitorsCommand>(
        newVisitorItems, updatedVisitorItems, removedVisitorIds, newMarkFrames));
}

void Scene::start()
{
    requireSceneThread();
    if (m_serviceTimer)
        return;
    m_serviceTimer = new QTimer(this);
    m_serviceTimer->setInterval(serviceIntervalMs);
    connect(m_serviceTimer, &QTimer::timeout, this, &Scene::onService);
    m_serviceTimer->start();
}

void Scene::onService()
{
    requireSceneThread();
    m_commandHandler->handleCommands();
    // Without a map image there is nothing to draw on; a new one composes at once.
    if (m_sceneModel->geoMapImage().image.isNull())
        return;
    if (m_visitorsLayer->isCacheNull() || m_animationsLayer->hasAnimations())
        updateViewportImage();
}

void Scene::updateViewportImage()
{
    requireSceneThread();
    // A shallow copy: the first painting detaches it, the model's map stays clean.
    QImage image = m_sceneModel->geoMapImage().image;
    if (!image.isNull()) {
        m_visitorsLayer->draw(&image);
        m_animationsLayer->draw(&image);
    }
    {
        const std::lock_guard locker(m_viewportImageMutex);
        m_viewportImage.swap(image);
    }
    emit updated();
}

} // namespace geo_location_map_view_impl
