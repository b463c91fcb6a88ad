#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QTimer;
class QTreeWidgetItem;

namespace canned_responses_view_impl {

class CannedResponsesTreeView;

// A click opens or closes its row a moment later, so that a quick double
// click on a title can send the response instead.
class TreeItemClickWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int toggleDelayMs = 100;

    explicit TreeItemClickWatcher(CannedResponsesTreeView* tree);

    bool isTogglePending() const;

public slots:
    // The timer's slot: toggles the pending row when it still exists.
    void onToggleTimeout();

private slots:
    void onItemClicked(QTreeWidgetItem* item);
    void onItemDoubleClicked(QTreeWidgetItem* item);

private:
    void startPending(QTreeWidgetItem* item);

    CannedResponsesTreeView* m_tree;
    QPersistentModelIndex m_pendingIndex;
    QTimer* m_timer;
};

} // namespace canned_responses_view_impl
