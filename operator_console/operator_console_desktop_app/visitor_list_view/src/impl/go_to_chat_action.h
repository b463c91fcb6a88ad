#pragma once

#include <QAction>

class Room;
class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

// Switches to the chat of the current visitor: usable while that visitor is
// in a room the operator takes part in or monitors.
class GoToChatAction : public QAction
{
    Q_OBJECT

public:
    GoToChatAction(ViewContext* viewContext, VisitorTableView* tableView, Actions* parent);

    // The room of the table's current visitor in the operator's pool; null
    // without one.
    static Room* roomOfCurrentVisitor(ViewContext* viewContext, const VisitorTableView* tableView);

private slots:
    void onTriggered();
    // Keeps the last state while no row is current.
    void updateEnabled();

private:
    ViewContext* m_viewContext;
    VisitorTableView* m_tableView;
};

} // namespace visitor_list_view_impl
