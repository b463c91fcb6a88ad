#pragma once

#include <QTreeWidget>

class CannedResponse;
class CannedResponseOwnerType;
class ViewContext;

namespace canned_responses_view_impl {

class TreeItemClickWatcher;
class TreeItemTrackingModel;

// The account's canned responses as a tree: a group per owner kind, folders
// from each response's path, a title per response and under it a content row
// with the preview and the buttons. Rows keep the order they were added in.
class CannedResponsesTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    CannedResponsesTreeView(ViewContext* viewContext, QWidget* parent);

    // "Company/", "Department/" or "Operator/" in the display language; "" for
    // an unknown owner.
    static QString groupText(CannedResponseOwnerType ownerType);

    // fullPath is the group text followed by the response's path.
    void addCannedResponse(const CannedResponse& response, const QString& fullPath, bool expanded);
    // Null when no title has the id.
    QTreeWidgetItem* findTitleItem(const QString& id) const;
    // Of the first selected item: a folder's path from its group down
    // ("Company/Sales/Prices"), or a title's group text and path; else "".
    QString selectedPath() const;
    // The current title's text; "" for any other row.
    QString currentCannedResponseText() const;

    ViewContext* viewContext() const { return m_viewContext; }
    TreeItemClickWatcher* clickWatcher() const { return m_clickWatcher; }
    TreeItemTrackingModel* trackingModel() const { return m_trackingModel; }

    QModelIndex indexFromItem(const QTreeWidgetItem* item) const
    {
        return QTreeWidget::indexFromItem(item, 0);
    }
    using QAbstractItemView::scheduleDelayedItemsLayout;
    using QTreeWidget::itemFromIndex;

signals:
    void insertCannedResponseTextRequested(QString text);
    void sendCannedResponseTextRequested(QString text);
    void copyCannedResponseTextRequested(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private slots:
    void onMousePositionChanged(QPoint prev, QPoint current);
    void onItemExpanded(QTreeWidgetItem* item);

private:
    QTreeWidgetItem* findOrCreatePathItem(const QString& segment, bool expanded,
                                          QTreeWidgetItem* parent);
    bool isContentIndex(const QModelIndex& index) const;
    // Focuses the content row's widget, making it first when needed.
    void focusContentWidget(QTreeWidgetItem* contentItem);

    ViewContext* m_viewContext;
    TreeItemTrackingModel* m_trackingModel;
    TreeItemClickWatcher* m_clickWatcher;
};

} // namespace canned_responses_view_impl
