/*
 * Shows the operator model in a table whose header layout is kept per profile and whose selection
 * survives model resets. Each rebuild of the model clears the selection, so the selected
 * operator's number is noted before the reset and searched for afterwards. Which columns show is
 * decided by the profile's settings, applied on top of the restored layout and again when those
 * settings change.
 */
#include "impl/operator_table_view.h"

#include "impl/operator_list_view_config.h"
#include "impl/operator_table_model.h"

#include "custom_draw_item_delegate.h"
#include "table_layout_prefs.h"

#include "operator.h"
#include "profile.h"

#include "change_watchers/header_view_change_watcher.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace operator_list_view_impl {

namespace {

TableLayoutPrefs layoutPrefs(const Profile* profile)
{
    return TableLayoutPrefs(profile->profileName(), QStringLiteral("OperatorTable"));
}

} // namespace

OperatorTableView::OperatorTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
{
    setUpMovableColumnList();
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);

    setSortingEnabled(true);
    sortByColumn(OperatorTableModel::StatusColumn, Qt::AscendingOrder);
    setItemDelegateForColumn(OperatorTableModel::StatusColumn, new CustomDrawItemDelegate(this));

    m_tableModel = new OperatorTableModel(profile, model, this);
    setModel(m_tableModel);
    // Without tracking, move events arrive only while a button is pressed, and the cursor would
    // not change on hovering.
    setMouseTracking(true);

    connect(m_tableModel, &QAbstractItemModel::modelAboutToBeReset, this,
            &OperatorTableView::rememberSelection);
    // Connected after setModel(), which hooks up the view's own reset handling. That runs first
    // and drops the selection; the row is selected again after it.
    connect(m_tableModel, &QAbstractItemModel::modelReset, this,
            &OperatorTableView::restoreSelection);
    connect(this, &QWidget::customContextMenuRequested, this,
            &OperatorTableView::recordContextMenuColumn);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &OperatorTableView::recordContextMenuColumn);
    connect(m_profile, &Profile::profileUpdated, this, &OperatorTableView::onProfileUpdated);

    restoreLayout();
    // After the layout: the settings decide which columns show, even when
    // they were changed while no list was open.
    applyColumnVisibility();
    // Connected last, so restoring the layout and hiding columns above does not trigger a save.
    connect(new HeaderViewChangeWatcher(horizontalHeader()), &HeaderViewChangeWatcher::changed,
            this, &OperatorTableView::saveLayout);
}

void OperatorTableView::hideTableColumn(int column)
{
    // A copy, so the change reaches the profile only through saveTo().
    OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
    // A column out of range, such as the -1 that logicalIndexAt() returns past the last column,
    // hides nothing and the settings are saved unchanged.
    if (column < 0 || column >= OperatorTableModel::ColumnCount) {
        qCritical().noquote() << "Must never enter here";
    } else {
        setColumnHidden(column, true);
        // Without this the next applyColumnVisibility() would show the column again.
        config.*columnVisibilityFlags()[column] = false;
    }
    config.saveTo(m_profile);
}

void OperatorTableView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool mailLink = index.isValid() &&
                          index.column() == OperatorTableModel::EmailAddressColumn &&
                          !index.data(Qt::DisplayRole).toString().isEmpty();
    // The viewport's own cursor, so the header never inherits the hand.
    viewport()->setCursor(mailLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyledTableView::mouseMoveEvent(event);
}

void OperatorTableView::rememberSelection()
{
    // -1 means no selection, and setting it first discards the number left from an earlier reset.
    m_selectedOperatorNumber = -1;
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    if (const Operator* anOperator = m_tableModel->operatorAt(rows.first().row()))
        m_selectedOperatorNumber = anOperator->operatorNumber();
}

void OperatorTableView::restoreSelection()
{
    if (m_selectedOperatorNumber == -1)
        return;
    const int row = m_tableModel->rowOf(m_selectedOperatorNumber);
    // The row is -1 when the operator has left the pool or is now filtered out as Offline; nothing
    // is selected then.
    if (row >= 0)
        selectRow(row);
}

void OperatorTableView::recordContextMenuColumn(const QPoint& pos)
{
    const QHeaderView* header = horizontalHeader();
    // Gives the logical column, which stays the same when the user moves columns, or -1 where
    // there is none.
    m_contextMenuColumn =
        header->logicalIndexAt(header->orientation() == Qt::Horizontal ? pos.x() : pos.y());
}

void OperatorTableView::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Updates that leave this section as it was do not touch the columns.
    if (!OperatorListViewConfig::getFrom(event.oldConfigSections())
             .equals(OperatorListViewConfig::getFrom(event.newConfigSections())))
        applyColumnVisibility();
}

void OperatorTableView::applyColumnVisibility()
{
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(m_profile);
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        setColumnHidden(column, !(config.*columnVisibilityFlags()[column]));
}

void OperatorTableView::restoreLayout()
{
    // The list has one entry for each of the six columns, so a new column needs one as well.
    layoutPrefs(m_profile).restore(horizontalHeader(), {80, 85, 135, 175, 175, 50},
                                   OperatorTableModel::StatusColumn, Qt::AscendingOrder);
}

void OperatorTableView::saveLayout()
{
    layoutPrefs(m_profile).save(horizontalHeader());
}

} // namespace operator_list_view_impl
