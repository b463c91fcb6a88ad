#pragma once

#include "styled_table_view.h"
#include "visitor_details_view.h"

#include <QItemSelection>
#include <QModelIndex>

class HeaderViewChangeWatcher;
class ProfileUpdatedEvent;
class QTimer;
class ViewContext;
class Visitor;

namespace visitor_list_view_impl {

class VisitorListToolTip;
class VisitorTableModel;
class VisitorTableSortFilterModel;

// The visitor list's table: the live visitor model behind a sort and filter
// proxy, a column layout kept in the profile's preferences, columns shown as
// the settings say, link cells that open on a click and the rich tool tip.
class VisitorTableView : public StyledTableView
{
    Q_OBJECT

public:
    VisitorTableView(ViewContext* viewContext, QWidget* parent);
    ~VisitorTableView() override;

    // Null without a current row.
    const Visitor* currentVisitor() const;
    void find(const QString& text, bool caseSensitive);
    // Says signalFreezeUnfreezeVisitorList even when nothing changed.
    void freezeUnfreezeVisitorList(bool isFreeze);
    bool isFrozen() const;
    // Turns the column's setting off; the column goes with the profile update.
    void hideColumn(int column);
    void scrollToCurrent();
    // A visitor the filter hides leaves no current row.
    void setCurrentVisitor(qint64 visitorId);

    ViewContext* viewContext() const { return m_viewContext; }
    VisitorTableModel* tableModel() const { return m_tableModel; }
    VisitorTableSortFilterModel* proxyModel() const { return m_proxyModel; }
    VisitorListToolTip* toolTip() const { return m_toolTip; }
    // Runs once: the layout is written on each later change of the header.
    QTimer* layoutWatchTimer() const { return m_watcherTimer; }

    void setModel(QAbstractItemModel* model) override;

signals:
    void showPopupFindDialog();
    // The details window on that page for the current visitor.
    void showDetailsDialog(VisitorDetailsView::TypeVisitorDetailsTab type);
    void signalFreezeUnfreezeVisitorList(bool isFreeze);
    void currentModelIndexChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private slots:
    void createHeaderViewChangeWatcher();
    void onProfileUpdated(const ProfileUpdatedEvent& profileUpdatedEvent);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void restoreLayout();
    void saveLayout();
    void applyColumnVisibility();
    void openChatOf(const QModelIndex& index);
    bool isLinkUnder(const QModelIndex& index) const;

    ViewContext* m_viewContext;
    VisitorTableModel* m_tableModel;
    VisitorListToolTip* m_toolTip;
    VisitorTableSortFilterModel* m_proxyModel = nullptr;
    QTimer* m_watcherTimer = nullptr;
    HeaderViewChangeWatcher* m_headerWatcher = nullptr;
};

} // namespace visitor_list_view_impl
