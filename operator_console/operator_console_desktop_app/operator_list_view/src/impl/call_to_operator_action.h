#pragma once

#include <QAction>

class ModelEvent;
class QAbstractItemView;
class ViewContext;

namespace operator_list_view_impl {

// Calls the operator selected in the table, or switches to the private room
// one already shares with them. Its text, tool tip and enabled state say
// which of the two it does, or why it can do neither.
class CallToOperatorAction : public QAction
{
    Q_OBJECT

public:
    CallToOperatorAction(ViewContext* viewContext, QAbstractItemView* tableView, QObject* parent);

    void updateState();

private:
    void onModelEvent(const ModelEvent& event);
    void onTriggered();

    ViewContext* m_viewContext;
    QAbstractItemView* m_tableView;
};

} // namespace operator_list_view_impl
