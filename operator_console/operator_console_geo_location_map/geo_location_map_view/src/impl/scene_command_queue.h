#pragma once

#include "impl/scene_commands.h"

#include <QList>

#include <memory>
#include <mutex>

namespace geo_location_map_view_impl {

// First in, first out, between the GUI thread and the scene thread. A new
// command replaces a waiting one of its type, except visitor updates, which
// all wait in order: each of them changes what the next one applies to.
class SceneCommandQueue
{
public:
    SceneCommandQueue() = default;
    ~SceneCommandQueue();
    SceneCommandQueue(const SceneCommandQueue&) = delete;
    SceneCommandQueue& operator=(const SceneCommandQueue&) = delete;

    void push(std::unique_ptr<SceneCommand> command);
    // Null when empty.
    std::unique_ptr<SceneCommand> pop();

private:
    // A standard mutex, which the thread sanitizer can follow (it cannot see
    // into Qt's).
    std::mutex m_mutex;
    QList<SceneCommand*> m_commands;
};

} // namespace geo_location_map_view_impl
