#pragma once

#include "impl/scene_commands.h"

#include <QList>
#include <QMutex>

#include <memory>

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
    QMutex m_mutex;
    QList<SceneCommand*> m_commands;
};

} // namespace geo_location_map_view_impl
