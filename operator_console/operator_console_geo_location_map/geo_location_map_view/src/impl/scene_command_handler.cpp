/*
 * Drains the command queue in order and turns each command into calls on the scene model, whose
 * signals then tell the drawing side what changed. The queue's lock is held only inside pop(), so
 * the GUI thread can push while a command is applied.
 */
#include "impl/scene_command_handler.h"

#include "impl/scene_command_queue.h"
#include "impl/scene_model.h"

namespace geo_location_map_view_impl {

SceneCommandHandler::SceneCommandHandler(SceneCommandQueue* commandQueue, SceneModel* sceneModel,
                                         QObject* parent)
    : QObject(parent)
    , m_commandQueue(commandQueue)
    , m_sceneModel(sceneModel)
{}

void SceneCommandHandler::handleCommands()
{
    while (const std::unique_ptr<SceneCommand> command = m_commandQueue->pop()) {
        // The type value alone selects the cast, so it must match the command's real class.
        switch (command->type) {
        case SceneCommand::SetVisitors:
            m_sceneModel->setVisitorItems(
                static_cast<const SetVisitorsCommand&>(*command).visitorItems);
            break;
        case SceneCommand::SetGeoMapImage:
            m_sceneModel->setGeoMapImage(
                static_cast<const SetGeoMapImageCommand&>(*command).geoMapImage);
            break;
        case SceneCommand::UpdateVisitors: {
            const auto& update = static_cast<const UpdateVisitorsCommand&>(*command);
            // Removal comes last: a visitor listed as both new and removed ends up gone.
            m_sceneModel->addVisitorItems(update.newVisitorItems, update.newMarkFrames);
            m_sceneModel->updateVisitorItems(update.updatedVisitorItems);
            m_sceneModel->removeVisitorItems(update.removedVisitorIds);
            break;
        }
        case SceneCommand::SetTheme:
            m_sceneModel->setTheme(static_cast<const SetThemeCommand&>(*command).theme);
            break;
        }
    }
}

} // namespace geo_location_map_view_impl
