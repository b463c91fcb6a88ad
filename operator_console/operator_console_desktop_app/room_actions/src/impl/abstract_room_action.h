#pragma once

#include <QAction>

class Model;
class ModelEvent;
class Room;
class ViewContext;

namespace room_actions_impl {

// An action on one room. Enabled while the room exists; the room is looked
// up by id at every use, so no action ever holds a room that may be gone.
class AbstractRoomAction : public QAction
{
public:
    AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text,
                       QObject* parent);

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }

protected:
    Model* model() const;
    // Null when the model no longer holds the room.
    Room* room() const;
    // Calls `update` for every room relation change of this room.
    void followRelationType(const std::function<void()>& update);
    // Calls `update` for every model event of one of the types: for events
    // about rooms, those about this room only; for the account's events, all.
    void followModelEvents(const QList<int>& types, const std::function<void()>& update);

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

// Whether the operator talks in the room (a monitored room is not theirs).
bool isTalker(const Room* room);

} // namespace room_actions_impl
