#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// Online or Away: enabled while the connection can carry a presence change
// (logged in or reconnecting), checked when the own presence matches.
class PresenceStatusAction : public QAction
{
public:
    PresenceStatusAction(bool away, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
    void onTriggered();

    ViewContext* m_viewContext;
    bool m_away;
};

class SetPresenceStatusToOnlineAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToOnlineAction(ViewContext* viewContext, QObject* parent)
        : PresenceStatusAction(false, viewContext, parent)
    {}
};

class SetPresenceStatusToAwayAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToAwayAction(ViewContext* viewContext, QObject* parent)
        : PresenceStatusAction(true, viewContext, parent)
    {}
};

} // namespace core_actions_impl
