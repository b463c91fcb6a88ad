#pragma once

#include <QObject>

namespace geo_location_map_view_impl {

class SceneCommandQueue;
class SceneModel;

// Applies the queued commands to the model. Scene thread.
class SceneCommandHandler : public QObject
{
    Q_OBJECT

public:
    SceneCommandHandler(SceneCommandQueue* commandQueue, SceneModel* sceneModel, QObject* parent);

    // Until the queue is empty.
    void handleCommands();

private:
    SceneCommandQueue* m_commandQueue;
    SceneModel* m_sceneModel;
};

} // namespace geo_location_map_view_impl
