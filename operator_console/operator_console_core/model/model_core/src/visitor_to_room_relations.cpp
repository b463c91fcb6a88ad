/*
 * Holds the visitor-to-room map as plain ids and turns each replacement into one model event that
 * carries the difference. The pointer lookups build on the id lookups and then ask the model's
 * pools, so a relation can exist for a room or visitor that the pools do not hold.
 */
#include "visitor_to_room_relations.h"

#include "model.h"
#include "room_pool.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"

namespace {

// The pairs of `from` that `other` does not hold with the same room.
QHash<qint64, qint64> pairsMissingFrom(const QHash<qint64, qint64>& from,
                                       const QHash<qint64, qint64>& other)
{
    QHash<qint64, qint64> result;
    for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
        const auto found = other.constFind(it.key());
        if (found == other.constEnd() || found.value() != it.value())
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace

VisitorToRoomRelations::VisitorToRoomRelations(Model* model)
    : QObject(model)
    , m_model(model)
{}

void VisitorToRoomRelations::setRelations(const QHash<qint64, qint64>& relations)
{
    // Both differences need the old map, so they are taken before the assignment. A visitor who
    // changes rooms is in both: {1: 100} replaced by {1: 200} gives added {1: 200} and removed {1:
    // 100}.
    const QHash<qint64, qint64> added = pairsMissingFrom(relations, m_relations);
    const QHash<qint64, qint64> removed = pairsMissingFrom(m_relations, relations);
    m_relations = relations;
    emit m_model->modelEvent(VisitorToRoomRelationUpdatedModelEvent(added, removed));
}

void VisitorToRoomRelations::clear()
{
    m_relations.clear();
}

Room* VisitorToRoomRelations::roomOfVisitor(qint64 visitorId) const
{
    qint64 roomId = 0;
    if (!roomIdOfVisitor(visitorId, &roomId))
        return nullptr;
    return m_model->roomPool()->findRoomById(roomId);
}

bool VisitorToRoomRelations::roomIdOfVisitor(qint64 visitorId, qint64* roomId) const
{
    const auto it = m_relations.constFind(visitorId);
    if (it == m_relations.constEnd())
        return false;
    *roomId = it.value();
    return true;
}

bool VisitorToRoomRelations::visitorIdOfRoom(qint64 roomId, qint64* visitorId) const
{
    // The hash is keyed by visitor, so finding by room is a linear scan, and hash order decides
    // which of several visitors is returned. On false, visitorId is not written.
    for (auto it = m_relations.constBegin(); it != m_relations.constEnd(); ++it) {
        if (it.value() == roomId) {
            *visitorId = it.key();
            return true;
        }
    }
    return false;
}

Visitor* VisitorToRoomRelations::visitorOfRoom(qint64 roomId) const
{
    qint64 visitorId = 0;
    if (!visitorIdOfRoom(roomId, &visitorId))
        return nullptr;
    return m_model->visitorPool()->findVisitorById(visitorId);
}
