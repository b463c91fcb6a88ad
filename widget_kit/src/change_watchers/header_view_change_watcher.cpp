/*
 * Forwards three signals of a header to one changed() over queued connections. Nothing merges
 * them, so a drag that emits many resizes gives as many calls.
 */
#include "change_watchers/header_view_change_watcher.h"

#include <QHeaderView>

// As a child of the header, the watcher is deleted with it.
HeaderViewChangeWatcher::HeaderViewChangeWatcher(QHeaderView* header)
    : QObject(header)
{
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    connect(header, &QHeaderView::sectionMoved, this, &HeaderViewChangeWatcher::changed,
            Qt::QueuedConnection);
    connect(header, &QHeaderView::sectionResized, this, &HeaderViewChangeWatcher::changed,
            Qt::QueuedConnection);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &HeaderViewChangeWatcher::changed,
            Qt::QueuedConnection);
}
