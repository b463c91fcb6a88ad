#pragma once

#include <QHash>
#include <QObject>

class Model;
class Room;
class Visitor;

// Which visitor is in which room, as the server last reported it. A visitor
// has at most one room; a room may have several visitors.
class VisitorToRoomRelations : public QObject
{
    Q_OBJECT

public:
    explicit VisitorToRoomRelations(Model* model);

    // Replaces the whole map and tells what was added and removed, also when nothing was.
    void setRelations(const QHash<qint64, qint64>& relations);
    // Drops the map without an event.
    void clear();

    // Null when the visitor has no relation or the room is not in the room pool.
    Room* roomOfVisitor(qint64 visitorId) const;
    // Whether or not the room exists.
    bool roomIdOfVisitor(qint64 visitorId, qint64* roomId) const;
    // One of the room's visitors when several share it.
    bool visitorIdOfRoom(qint64 roomId, qint64* visitorId) const;
    Visitor* visitorOfRoom(qint64 roomId) const;

    const QHash<qint64, qint64>& relations() const { return m_relations; }

private:
    Model* m_model;
    QHash<qint64, qint64> m_relations;
};
