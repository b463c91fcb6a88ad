#pragma once

#include <QtGlobal>

class ModelEvent;
class Room;
class ViewContext;

namespace input_pane_impl {

// The pane's room, or null after logging at critical level that it is missing.
Room* findRoomOrLog(ViewContext* viewContext, qint64 roomId);
// Whether the event changes the room's relation type or, unless only the
// relation counts, its proactive pending flag.
bool changesRoomAccess(const ModelEvent& event, qint64 roomId, bool relationOnly = false);
// The operator talks in the room, and it is not an invitation still waiting
// for the server.
bool mayWriteInto(const Room* room);

} // namespace input_pane_impl
