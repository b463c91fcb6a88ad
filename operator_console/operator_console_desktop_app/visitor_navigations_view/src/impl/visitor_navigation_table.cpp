/*
 * Shows the visited pages as a table whose URL cells behave like links. The constructor creates
 * the model, sets an initial sort, restores the stored column layout and only then starts saving
 * header changes. Pointer movement goes to the model as a hover index, which the model turns into
 * an underline, while a click reads the URL back from the model.
 */
#include "impl/visitor_navigation_table.h"

#include "impl/visitor_navigation_table_model.h"

#include "profile.h"
#include "table_layout_prefs.h"

#include "change_watchers/header_view_change_watcher.h"
#include "links/link_opener.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>

namespace visitor_navigations_view_impl {

namespace {

// Saving and restoring both go through here, so that they use the same profile name and table
// name.
TableLayoutPrefs layoutPrefs(const Profile* profile)
{
    return TableLayoutPrefs(profile->profileName(), QStringLiteral("VisitorNavigationTableView"));
}

} // namespace

VisitorNavigationTable::VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
    , m_tableModel(new VisitorNavigationTableModel(model, this))
{
    setModel(m_tableModel);
    setFrameStyle(0);
    setUpMovableColumnList();

    setSortingEnabled(true);
    connect(this, &QTableView::clicked, this, &VisitorNavigationTable::onClicked);
    sortByColumn(VisitorNavigationTableModel::NumberColumn, Qt::DescendingOrder);
    restoreLayout();
    // Connected after restoreLayout(), so that applying the stored layout is not itself taken for
    // a change to save.
    connect(new HeaderViewChangeWatcher(horizontalHeader()), &HeaderViewChangeWatcher::changed,
            this, &VisitorNavigationTable::saveLayout);
    // Without tracking, moves are reported only while a button is held, and the hover would not
    // follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
}

void VisitorNavigationTable::restoreLayout()
{
    layoutPrefs(m_profile).restore(horizontalHeader(), {25, 80, 95, 400},
                                   VisitorNavigationTableModel::NumberColumn, Qt::DescendingOrder);
}

void VisitorNavigationTable::saveLayout()
{
    layoutPrefs(m_profile).save(horizontalHeader());
}

void VisitorNavigationTable::onClicked(const QModelIndex& index)
{
    if (index.column() != VisitorNavigationTableModel::UrlColumn)
        return;
    const QString url = m_tableModel->data(index, Qt::UserRole).toString();
    if (!url.isEmpty())
        LinkOpener::open(QUrl(url, QUrl::TolerantMode));
}

void VisitorNavigationTable::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    m_tableModel->setHoverIndex(index);
    const bool link = index.isValid() && index.column() == VisitorNavigationTableModel::UrlColumn;
    viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VisitorNavigationTable::viewportEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the underline and the hand are cleared
    // here.
    if (event->type() == QEvent::Leave) {
        m_tableModel->setHoverIndex(QModelIndex());
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

} // namespace visitor_navigations_view_impl
