/*
 * Turns the clicks of a tree into delayed toggles or a request to send. A click stores its row and
 * starts a single-shot timer; a double click on a title while the timer runs stops it and emits
 * the tree's signal, otherwise onToggleTimeout opens or closes the row.
 */
#include "impl/tree_item_click_watcher.h"

#include "impl/canned_responses_tree_items.h"
#include "impl/canned_responses_tree_view.h"

#include <QTimer>

namespace canned_responses_view_impl {

TreeItemClickWatcher::TreeItemClickWatcher(CannedResponsesTreeView* tree)
    : QObject(tree)
    , m_tree(tree)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TreeItemClickWatcher::onToggleTimeout);
    connect(tree, &QTreeWidget::itemClicked, this, &TreeItemClickWatcher::onItemClicked);
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            &TreeItemClickWatcher::onItemDoubleClicked);
}

bool TreeItemClickWatcher::isTogglePending() const
{
    return m_timer->isActive();
}

void TreeItemClickWatcher::startPending(QTreeWidgetItem* item)
{
    // One row at most is pending: a click on another within 100 ms replaces the index and restarts
    // the timer.
    m_pendingIndex = m_tree->indexFromItem(item);
    m_timer->start(toggleDelayMs);
}

void TreeItemClickWatcher::onItemClicked(QTreeWidgetItem* item)
{
    if (item)
        startPending(item);
}

void TreeItemClickWatcher::onItemDoubleClicked(QTreeWidgetItem* item)
{
    if (!item || item->type() != TitleTreeItemType)
        return;
    if (m_timer->isActive()) {
        m_timer->stop();
        emit m_tree->sendCannedResponseTextRequested(
            static_cast<TitleTreeItem*>(item)->response().text());
        return;
    }
    startPending(item);
}

void TreeItemClickWatcher::onToggleTimeout()
{
    m_timer->stop();
    // The persistent index turns invalid when its row is removed during the delay.
    if (!m_pendingIndex.isValid())
        return;
    QTreeWidgetItem* item = m_tree->itemFromIndex(m_pendingIndex);
    if (item)
        item->setExpanded(!item->isExpanded());
}

} // namespace canned_responses_view_impl
