#pragma once

#include <QObject>

class QAction;
class ViewContext;

namespace visitor_list_view_impl {

class GoToChatAction;
class VisitorTableView;

// Every command of one visitor list as one action, shared by the tool bar,
// the menus and the Find shortcut. The commands on a visitor act on the
// table's current row and do nothing without one.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(ViewContext* viewContext, VisitorTableView* tableView, QObject* parent);

    // The column the sort, resize and hide commands act on: the one the last
    // menu was opened on.
    void setContextColumn(int column) { m_contextColumn = column; }
    int contextColumn() const { return m_contextColumn; }

    QAction* copyTextAction() const { return m_copyText; }
    QAction* copyLinkLocationAction() const { return m_copyLinkLocation; }
    QAction* openLinkAction() const { return m_openLink; }
    QAction* generalInfoAction() const { return m_generalInfo; }
    QAction* navigationsAction() const { return m_navigations; }
    GoToChatAction* goToChatAction() const { return m_goToChat; }
    QAction* proactiveChatAction() const { return m_proactiveChat; }
    QAction* findAction() const { return m_find; }
    QAction* ascendingOrderAction() const { return m_ascendingOrder; }
    QAction* descendingOrderAction() const { return m_descendingOrder; }
    QAction* resizeColumnAction() const { return m_resizeColumn; }
    QAction* hideColumnAction() const { return m_hideColumn; }
    QAction* optionsAction() const { return m_options; }
    QAction* freezeAction() const { return m_freeze; }
    QAction* unfreezeAction() const { return m_unfreeze; }

private slots:
    void onActionTriggered();

private:
    QAction* addAction(const QString& text);
    void onVisitorActionTriggered(QAction* action, qint64 visitorId);
    void resizeContextColumnToContents();

    ViewContext* m_viewContext;
    VisitorTableView* m_tableView;
    int m_contextColumn = -1;
    QAction* m_copyText;
    QAction* m_copyLinkLocation;
    QAction* m_openLink;
    QAction* m_generalInfo;
    QAction* m_navigations;
    GoToChatAction* m_goToChat;
    QAction* m_proactiveChat;
    QAction* m_find;
    QAction* m_ascendingOrder;
    QAction* m_descendingOrder;
    QAction* m_resizeColumn;
    QAction* m_hideColumn;
    QAction* m_options;
    QAction* m_freeze;
    QAction* m_unfreeze;
};

} // namespace visitor_list_view_impl
