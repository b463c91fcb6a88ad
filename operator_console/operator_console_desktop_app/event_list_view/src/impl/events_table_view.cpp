#include "impl/events_table_view.h"

#include "impl/custom_sort_filter_proxy_model.h"
#include "impl/events_table_model.h"

#include "custom_draw_item_delegate.h"
#include "table_layout_prefs.h"

#include "profile.h"

#include "change_watchers/header_view_change_watcher.h"

#include <QHeaderView>
#include <QScrollBar>

namespace event_list_view_impl {

namespace {

TableLayoutPrefs layoutPrefs(const Profile* profile)
{
    return TableLayoutPrefs(profile->profileName(), QStringLiteral("DisplayEventsTable"));
}

} // namespace

EventsTableView::EventsTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
    , m_tableModel(new EventsTableModel(model, DpiInfo(this), this))
    , m_proxyModel(new CustomSortFilterProxyModel(this))
{
    setFrameShape(QFrame::NoFrame);
    setUpMovableColumnList();
    m_proxyModel->setSourceModel(m_tableModel);
    setModel(m_proxyModel);
    setItemDelegateForColumn(EventsTableModel::DateAndTimeColumn, new CustomDrawItemDelegate(this));
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setSortingEnabled(true);

    layoutPrefs(profile).restore(horizontalHeader(), {200, 400},
                                 EventsTableModel::DateAndTimeColumn, Qt::DescendingOrder);
    connect(new HeaderViewChangeWatcher(horizontalHeader()), &HeaderViewChangeWatcher::changed,
            this, &EventsTableView::saveLayout);
}

void EventsTableView::saveLayout()
{
    layoutPrefs(m_profile).save(horizontalHeader());
}

} // namespace event_list_view_impl

#include "moc_events_table_view.cpp"
