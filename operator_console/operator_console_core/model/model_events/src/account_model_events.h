/*
 * Gives each account-level change its own class, whose constructor passes the matching
 * ModelEventType to the base; that pairing is what makes a receiver's cast after a switch on
 * type() valid. Some events carry ids, earlier values or texts, while the others only say that
 * something changed, and the receiver has to fetch the new state itself. The getters return
 * references into the event, so they must not be held after it is gone.
 */
#pragma once

#include "model_event.h"
#include "operator.h"

#include <QList>

// Events of the account as a whole: operators, billing, own presence and
// permissions, canned responses, blocked addresses, display events, appeals.

class OperatorPoolUpdatedModelEvent : public ModelEvent
{
public:
    // Added and removed operators are given by number only, changed ones as full objects. The
    // three lists are told apart by position, and swapping the first two would still compile.
    OperatorPoolUpdatedModelEvent(const QList<qint64>& createdOperators,
                                  const QList<qint64>& deletedOperators,
                                  const QList<Operator>& oldUpdatedOperators)
        : ModelEvent(ModelEventType::OperatorPoolUpdated)
        , m_createdOperators(createdOperators)
        , m_deletedOperators(deletedOperators)
        , m_oldUpdatedOperators(oldUpdatedOperators)
    {}

    // Numbers of the operators added.
    const QList<qint64>& createdOperators() const { return m_createdOperators; }
    // Numbers of the operators removed.
    const QList<qint64>& deletedOperators() const { return m_deletedOperators; }
    // Changed operators as they were before.
    const QList<Operator>& oldUpdatedOperators() const { return m_oldUpdatedOperators; }

private:
    QList<qint64> m_createdOperators;
    QList<qint64> m_deletedOperators;
    // Holds the old state, so a receiver can compare it with the current operator of the same
    // number to see which fields changed.
    QList<Operator> m_oldUpdatedOperators;
};

class BillingMessagesChangedModelEvent : public ModelEvent
{
public:
    BillingMessagesChangedModelEvent()
        : ModelEvent(ModelEventType::BillingMessagesChanged)
    {}
};

// Does not carry the new status, nor the old one.
class MyOperatorPresenceStatusChangedModelEvent : public ModelEvent
{
public:
    MyOperatorPresenceStatusChangedModelEvent()
        : ModelEvent(ModelEventType::MyOperatorPresenceStatusChanged)
    {}
};

class CannedResponsePoolUpdatedModelEvent : public ModelEvent
{
public:
    CannedResponsePoolUpdatedModelEvent()
        : ModelEvent(ModelEventType::CannedResponsePoolUpdated)
    {}
};

class DisplayEventListUpdatedModelEvent : public ModelEvent
{
public:
    DisplayEventListUpdatedModelEvent(const QList<qint64>& addedDisplayEventIds,
                                      const QList<qint64>& removedDisplayEventIds)
        : ModelEvent(ModelEventType::DisplayEventListUpdated)
        , m_addedDisplayEventIds(addedDisplayEventIds)
        , m_removedDisplayEventIds(removedDisplayEventIds)
    {}

    // These are ids of display events, not positions, so they stay usable when the list shifts.
    const QList<qint64>& addedDisplayEventIds() const { return m_addedDisplayEventIds; }
    // Dropped from the front.
    const QList<qint64>& removedDisplayEventIds() const { return m_removedDisplayEventIds; }

private:
    QList<qint64> m_addedDisplayEventIds;
    QList<qint64> m_removedDisplayEventIds;
};

class IsOperatorConsoleStateLoadedUpdatedModelEvent : public ModelEvent
{
public:
    IsOperatorConsoleStateLoadedUpdatedModelEvent()
        : ModelEvent(ModelEventType::IsOperatorConsoleStateLoadedUpdated)
    {}
};

// Carries its whole content, so a receiver can show it without looking anything up.
class AppealToUserModelEvent : public ModelEvent
{
public:
    AppealToUserModelEvent(const QString& title, const QString& text)
        : ModelEvent(ModelEventType::AppealToUser)
        , m_title(title)
        , m_text(text)
    {}

    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};

class AccessRestrictionsPoolUpdatedModelEvent : public ModelEvent
{
public:
    AccessRestrictionsPoolUpdatedModelEvent()
        : ModelEvent(ModelEventType::AccessRestrictionsPoolUpdated)
    {}
};

// A type separate from the presence event, so a receiver can react to permissions alone.
class MyOperatorPermissionsChangedModelEvent : public ModelEvent
{
public:
    MyOperatorPermissionsChangedModelEvent()
        : ModelEvent(ModelEventType::MyOperatorPermissionsChanged)
    {}
};
