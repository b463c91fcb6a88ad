/*
 * Builds the events table as a chain: the source model reads the events, the proxy sorts them and
 * the view shows the proxy. The constructor sets the model first, then restores the header's
 * layout, and only then starts to follow the header, whose later changes go to the profile's
 * preferences through saveLayout().
 */
#include "impl/events_table_view.h"

#include "impl/custom_sort_filter_proxy_model.h"
#include "impl/events_table_model.h"

#include "custom_draw_item_delegate.h"
#include "table_layout_prefs.h"

#include "profile.h"

#include "change_watchers/header_view_change_watcher.h"
#include "graphics/dpi_info.h"

#include <QDateTime>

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
    // The header has its sections only once a model is set, so restoring the layout and checking
    // the width must come later.
    setModel(m_proxyModel);
    setItemDelegateForColumn(EventsTableModel::DateAndTimeColumn, new CustomDrawItemDelegate(this));
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setSortingEnabled(true);

    const bool restored = layoutPrefs(profile).restore(
        horizontalHeader(), {200, 400}, EventsTableModel::DateAndTimeColumn, Qt::DescendingOrder);
    // Wide enough for the longest time text beside its icon, where the font
    // makes 200 px too narrow for the year.
    if (!restored && horizontalHeader()->sectionSize(EventsTableModel::DateAndTimeColumn) <
                         dateAndTimeColumnWidth()) {
        horizontalHeader()->resizeSection(EventsTableModel::DateAndTimeColumn,
                                          dateAndTimeColumnWidth());
        // The watcher is connected only below, so this resize has to be stored here.
        saveLayout();
    }
    connect(new HeaderViewChangeWatcher(horizontalHeader()), &HeaderViewChangeWatcher::changed,
            this, &EventsTableView::saveLayout);
}

int EventsTableView::dateAndTimeColumnWidth() const
{
    // The longest month name; digits are equally wide.
    const QString longest = EventsTableModel::timeText(
        QDateTime(QDate(2000, 9, 30), QTime(20, 0, 0), Qt::LocalTime).toMSecsSinceEpoch());
    // Only the icon and its gaps are scaled; the font metrics already measure the text as this
    // widget shows it. With 28 px for the icon part, a text of 180 px needs 208, more than the
    // default 200.
    const DpiInfo dpi(this);
    // The icon with the delegate's gaps around it, the text, a little air.
    return dpi.scaled(4 + 16 + 8) + fontMetrics().horizontalAdvance(longest);
}

void EventsTableView::saveLayout()
{
    layoutPrefs(m_profile).save(horizontalHeader());
}

} // namespace event_list_view_impl

#include "moc_events_table_view.cpp"
