/*
 * Gives the tool bar and the menus one set of QAction objects, so that a text or an enabled state
 * changed in one place shows in all of them. The constructor builds the whole set, and the getters
 * hand out the same pointers from then on.
 */
#pragma once

#include <QObject>

class QAction;
class ViewContext;

namespace operator_list_view_impl {

class CallToOperatorAction;
class MailToOperatorAction;
class OperatorTableView;

// The operator list's actions, shared by its tool bar and menus. The column
// actions act on the column the last menu was opened on.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(ViewContext* viewContext, OperatorTableView* tableView, QObject* parent);

    CallToOperatorAction* callToOperatorAction() const { return m_callToOperatorAction; }
    MailToOperatorAction* mailToOperatorAction() const { return m_mailToOperatorAction; }
    QAction* ascendingOrderAction() const { return m_ascendingOrderAction; }
    QAction* descendingOrderAction() const { return m_descendingOrderAction; }
    QAction* resizeColumnToContentsAction() const { return m_resizeColumnToContentsAction; }
    QAction* hideColumnAction() const { return m_hideColumnAction; }
    QAction* optionsAction() const { return m_optionsAction; }

private slots:
    void onActionTriggered();

private:
    QAction* createAction(const QString& text);

    // Neither this nor the table is owned; both are used again when an action is triggered, so
    // they must live as long as the actions can be.
    ViewContext* m_viewContext;
    OperatorTableView* m_tableView;
    // Handles its own trigger, as the mail action does; the plain ones go to onActionTriggered().
    CallToOperatorAction* m_callToOperatorAction;
    MailToOperatorAction* m_mailToOperatorAction;
    QAction* m_ascendingOrderAction;
    QAction* m_descendingOrderAction;
    QAction* m_resizeColumnToContentsAction;
    QAction* m_hideColumnAction;
    QAction* m_optionsAction;
};

} // namespace operator_list_view_impl
