#include "impl/scene_command_queue.h"

#include <vector>

namespace geo_location_map_view_impl {

SceneCommandQueue::~SceneCommandQueue()
{
    const std::lock_guard locker(m_mutex);
    qDeleteAll(m_commands);
    m_commands.clear();
}

void SceneCommandQueue::push(std::unique_ptr<SceneCommand> command)
{
    // Replaced commands are deleted after the lock is given back: their
    // images and lists may be the last copies.
    std::vector<std::unique_ptr<SceneCommand>> replaced;
    {
        const std::lock_guard locker(m_mutex);
        if (command->type != SceneCommand::UpdateVisitors) {
            m_commands.removeIf([&](SceneCommand* queued) {
                if (queued->type != command->type)
                    return false;
                replaced.emplace_back(queued);
                return true;
            });
        }
        m_commands.append(command.release());
    }
}

std::unique_ptr<SceneCommand> SceneCommandQueue::pop()
{
    const std::lock_guard locker(m_mutex);
    if (m_commands.isEmpty())
        return nullptr;
    return std::unique_ptr<SceneCommand>(m_commands.takeFirst());
}

} // namespace geo_location_map_view_impl
