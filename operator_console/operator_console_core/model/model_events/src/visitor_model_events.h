/*
 * Defines the events of the visitor pool: its updates, loading, monitoring and clearing, and the
 * changes in which visitor belongs to which room. Two of them carry data, held by value so that it
 * stays readable as long as the event lives; the others tell a receiver only that something
 * happened.
 */
#pragma once

#include "model_event.h"
#include "visitor.h"

#include <QHash>
#include <QList>

// Events of the visitor pool and of the visitors' relations to rooms.

class VisitorPoolUpdatedModelEvent : public ModelEvent
{
public:
    // The lists differ in kind: created visitors come as ids, updated and deleted ones as whole
    // records. Copying them into the event is cheap because QList shares its data implicitly.
    VisitorPoolUpdatedModelEvent(const QList<qint64>& createdVisitors,
                                 const QList<Visitor>& oldUpdatedVisitors,
                                 const QList<Visitor>& deletedVisitors)
        : ModelEvent(ModelEventType::VisitorPoolUpdated)
        , m_createdVisitors(createdVisitors)
        , m_oldUpdatedVisitors(oldUpdatedVisitors)
        , m_deletedVisitors(deletedVisitors)
    {}

    // Ids of the visitors added.
    const QList<qint64>& createdVisitors() const { return m_createdVisitors; }
    // Updated visitors as they were before.
    const QList<Visitor>& oldUpdatedVisitors() const { return m_oldUpdatedVisitors; }
    // The visitors removed.
    const QList<Visitor>& deletedVisitors() const { return m_deletedVisitors; }

    QString toString() const override;

private:
    QList<qint64> m_createdVisitors;
    QList<Visitor> m_oldUpdatedVisitors;
    QList<Visitor> m_deletedVisitors;
};

// Like the matching Finished event it carries only its type, so type() is what tells the two
// apart.
class VisitorPoolLoadingStartedModelEvent : public ModelEvent
{
public:
    VisitorPoolLoadingStartedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolLoadingStarted)
    {}
};

class VisitorPoolLoadingFinishedModelEvent : public ModelEvent
{
public:
    VisitorPoolLoadingFinishedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolLoadingFinished)
    {}
};

// Does not say what changed about the monitoring.
class VisitorMonitoringChangedModelEvent : public ModelEvent
{
public:
    VisitorMonitoringChangedModelEvent()
        : ModelEvent(ModelEventType::VisitorMonitoringChanged)
    {}
};

class VisitorToRoomRelationUpdatedModelEvent : public ModelEvent
{
public:
    // Added relations come first. Both hashes have the same type, so swapped arguments compile but
    // reverse the meaning.
    VisitorToRoomRelationUpdatedModelEvent(const QHash<qint64, qint64>& addedRelations,
                                           const QHash<qint64, qint64>& removedRelations)
        : ModelEvent(ModelEventType::VisitorToRoomRelationUpdated)
        , m_addedRelations(addedRelations)
        , m_removedRelations(removedRelations)
    {}

    // Visitor id to room id, new or moved.
    const QHash<qint64, qint64>& addedRelations() const { return m_addedRelations; }
    // Visitor id to room id, gone or moved away.
    const QHash<qint64, qint64>& removedRelations() const { return m_removedRelations; }

private:
    QHash<qint64, qint64> m_addedRelations;
    QHash<qint64, qint64> m_removedRelations;
};

class VisitorPoolClearedModelEvent : public ModelEvent
{
public:
    VisitorPoolClearedModelEvent()
        : ModelEvent(ModelEventType::VisitorPoolCleared)
    {}

    // Prints "VisitorPoolClearedModelEvent[]": the empty brackets show that there is no payload.
    QString toString() const override;
};
