/*
 * Shows the visitor table and turns mouse, key and header events into changes of the model, the
 * profile or the current room. The table model feeds the sort and filter proxy, which feeds the
 * view, so indexes met here are the proxy's and must be mapped before they reach the table model.
 * Which columns show is read from VisitorTableConfig in the profile and applied again on profile
 * updates. Widths and sorting come from TableLayoutPrefs, and header changes are written back only
 * after a delayed watcher is attached. The current index is cleared when its row or the selection
 * goes, so that currentVisitor follows.
 */
#include "impl/visitor_table_view.h"

#include "impl/visitor_list_tool_tip.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_column.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_sort_filter_model.h"

#include "custom_draw_item_delegate.h"
#include "model.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "room.h"
#include "table_layout_prefs.h"
#include "view_context.h"
#include "visitor_table_config.h"
#include "visitor_to_room_relations.h"

#include "change_watchers/header_view_change_watcher.h"
#include "links/link_opener.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

#include <array>

namespace visitor_list_view_impl {

namespace {

// Restoring and saving both come through here, so they use the same profile name and table name.
TableLayoutPrefs layoutPrefs(const Profile* profile)
{
    return TableLayoutPrefs(profile->profileName(), QStringLiteral("VisitorList"));
}

// Counted from construction; the watcher that triggers saving does not exist before it has passed.
constexpr int startWatchingLayoutMs = 5000;

// At 96 DPI, in column order.
const QList<int>& defaultWidths()
{
    // Fourteen widths for the fourteen settings below: the sixth, 40, belongs to the chat status
    // column. A new column needs an entry in both lists at the same place; the compiler would not
    // report a setting missing at the end, as the array fills up with null member pointers.
    static const QList<int> widths{120, 90, 100, 100, 90, 40, 30, 60, 100, 90, 90, 90, 90, 70};
    return widths;
}

// The setting that shows each column, in column order.
constexpr std::array<bool VisitorTableConfig::*, VisitorTableColumn::ColumnsCount> columnSettings =
    {&VisitorTableConfig::m_showLocationColumn,    &VisitorTableConfig::m_showLocalTimeColumn,
     &VisitorTableConfig::m_showIpAddressColumn,   &VisitorTableConfig::m_showHostColumn,
     &VisitorTableConfig::m_showIspColumn,         &VisitorTableConfig::m_showChatStatusColumn,
     &VisitorTableConfig::m_showHitsColumn,        &VisitorTableConfig::m_showDurationColumn,
     &VisitorTableConfig::m_showCurrentPageColumn, &VisitorTableConfig::m_showCustomFieldsColumn,
     &VisitorTableConfig::m_showReferrerColumn,    &VisitorTableConfig::m_showBrowserColumn,
     &VisitorTableConfig::m_showOsColumn,          &VisitorTableConfig::m_showUserAgentColumn};

// Asked by both the click handler and isLinkUnder, so that they agree on which columns hold web
// links.
bool opensWebAddress(int column)
{
    return column == VisitorTableColumn::IspColumn ||
           column == VisitorTableColumn::CurrentPageColumn ||
           column == VisitorTableColumn::ReferrerColumn;
}

} // namespace

VisitorTableView::VisitorTableView(ViewContext* viewContext, QWidget* parent)
    : StyledTableView(parent)
    , m_viewContext(viewContext)
    , m_tableModel(new VisitorTableModel(viewContext, this))
    , m_toolTip(new VisitorListToolTip(this))
{
    setFrameStyle(0);
    setUpMovableColumnList();
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);

    setSortingEnabled(true);
    // Without tracking, move events arrive only while a button is held, and neither the hovered
    // row nor the hand cursor would follow the mouse.
    setMouseTracking(true);

    // The view does not take ownership of a delegate, so its parent frees it; the five columns
    // share the one object.
    auto* iconDelegate = new CustomDrawItemDelegate(this);
    for (int column : {VisitorTableColumn::LocationColumn, VisitorTableColumn::ChatStatusColumn,
                       VisitorTableColumn::ReferrerColumn, VisitorTableColumn::BrowserColumn,
                       VisitorTableColumn::OsColumn})
        setItemDelegateForColumn(column, iconDelegate);

    m_proxyModel = new VisitorTableSortFilterModel(this);
    // The proxy takes the header's present sorting before it has rows; restoreLayout below
    // replaces it with the stored one.
    m_proxyModel->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    m_proxyModel->setSourceModel(m_tableModel);
    // Runs this class's override, which also connects the row removal slot. The selection model to
    // connect to next is made for this model, so the order of these calls matters.
    setModel(m_proxyModel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VisitorTableView::onSelectionChanged);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &VisitorTableView::onProfileUpdated);

    // Comes after setModel, because the header has no sections to size before it knows the model's
    // columns.
    restoreLayout();

    // Restoring and the first showing resize sections; only what the user
    // changes afterwards is worth writing.
    m_watcherTimer = new QTimer(this);
    m_watcherTimer->setSingleShot(true);
    m_watcherTimer->setTimerType(Qt::CoarseTimer);
    connect(m_watcherTimer, &QTimer::timeout, this,
            &VisitorTableView::createHeaderViewChangeWatcher);
    m_watcherTimer->start(startWatchingLayoutMs);
}

VisitorTableView::~VisitorTableView()
{
    // This body runs before the base class destructors, so the tool tip goes while the view and
    // its child models still exist.
    delete m_toolTip;
}

void VisitorTableView::setModel(QAbstractItemModel* model)
{
    // Connected before the base class attaches the model: Qt calls slots in the order of
    // connection, so the current index is cleared before the view handles the removal itself.
    if (model)
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &VisitorTableView::onRowsAboutToBeRemoved);
    StyledTableView::setModel(model);
}

const Visitor* VisitorTableView::currentVisitor() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return nullptr;
    return index.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
}

// Only hands the search to the model; nothing is selected or scrolled here. The text stays set
// until another search or a left press in the table replaces it.
void VisitorTableView::find(const QString& text, bool caseSensitive)
{
    m_tableModel->setFindText(text);
    m_tableModel->setFindCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void VisitorTableView::freezeUnfreezeVisitorList(bool isFreeze)
{
    m_tableModel->setFrozen(isFreeze);
    emit signalFreezeUnfreezeVisitorList(isFreeze);
}

bool VisitorTableView::isFrozen() const
{
    return m_tableModel->isFrozen();
}

void VisitorTableView::hideColumn(int column)
{
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount) {
        qCritical() << "Must never enter here";
        return;
    }
    // A copy is changed, so the profile keeps its old settings until saveTo.
    VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile());
    // The member pointer at the column's place picks the flag: for the ISP column it clears
    // m_showIspColumn.
    config.*columnSettings[size_t(column)] = false;
    config.saveTo(m_viewContext->profile());
}

void VisitorTableView::scrollToCurrent()
{
    const QModelIndex index = currentIndex();
    if (index.isValid())
        scrollTo(index, EnsureVisible);
}

void VisitorTableView::setCurrentVisitor(qint64 visitorId)
{
    const int row = m_tableModel->rowOf(visitorId);
    // A visitor the model does not hold is logged, and the current row stays as it was.
    if (row < 0) {
        qCritical().noquote() << ModelUtil::visitorNotFoundMessage(visitorId);
        return;
    }
    // Row numbers differ between model and view once sorted, for example source row 0 may be shown
    // as row 7, so the index is mapped first.
    setCurrentIndex(m_proxyModel->mapFromSource(m_tableModel->index(row, 0)));
}

void VisitorTableView::restoreLayout()
{
    layoutPrefs(m_viewContext->profile())
        .restore(horizontalHeader(), defaultWidths(), VisitorTableColumn::LocationColumn,
                 Qt::DescendingOrder);
    // The proxy follows the restored indicator.
    sortByColumn(horizontalHeader()->sortIndicatorSection(),
                 horizontalHeader()->sortIndicatorOrder());
    // Comes last, so that the settings have the final word on which columns are hidden.
    applyColumnVisibility();
}

void VisitorTableView::saveLayout()
{
    layoutPrefs(m_viewContext->profile()).save(horizontalHeader());
}

void VisitorTableView::createHeaderViewChangeWatcher()
{
    m_watcherTimer->stop();
    // Keeps to one watcher; a second would write the layout twice for each change.
    if (m_headerWatcher)
        return;
    m_headerWatcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(m_headerWatcher, &HeaderViewChangeWatcher::changed, this,
            &VisitorTableView::saveLayout);
}

void VisitorTableView::applyColumnVisibility()
{
    const VisitorTableConfig& config = VisitorTableConfig::getFrom(m_viewContext->profile());
    // Sets each column either way, so a setting turned on again brings its column back.
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column)
        setColumnHidden(column, !(config.*columnSettings[size_t(column)]));
}

void VisitorTableView::onProfileUpdated(const ProfileUpdatedEvent& profileUpdatedEvent)
{
    const VisitorTableConfig& oldConfig =
        VisitorTableConfig::getFrom(profileUpdatedEvent.oldConfigSections());
    const VisitorTableConfig& newConfig =
        VisitorTableConfig::getFrom(profileUpdatedEvent.newConfigSections());
    // Updates of other parts of the profile arrive here too and must not touch the columns.
    if (oldConfig.equals(newConfig))
        return;
    applyColumnVisibility();
}

// The rows are the proxy's, like the current index, as the signal comes from the view's own model.
// Left to itself, Qt would move the current index to a neighbouring row and make another visitor
// current unasked. When rows 3 to 5 go, a current row 4 is cleared, while a current row 6 keeps
// its visitor.
void VisitorTableView::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(parent);
    const int row = currentIndex().row();
    if (currentIndex().isValid() && row >= first && row <= last)
        setCurrentIndex(QModelIndex());
}

void VisitorTableView::onSelectionChanged(const QItemSelection& selected,
                                          const QItemSelection& deselected)
{
    Q_UNUSED(deselected);
    // Qt also announces a row inserted into the sorted table as a change that
    // selects nothing: only a selection that is gone clears the current row.
    if (selected.isEmpty() && !selectionModel()->hasSelection())
        setCurrentIndex(QModelIndex());
    // Sent after the clearing above, so that a listener asking for currentVisitor gets null and
    // not the visitor just deselected.
    emit currentModelIndexChanged();
}

void VisitorTableView::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so that its selection handling is done before a link or chat is
    // opened.
    StyledTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Comes before the index check, so a left press on empty space ends the find as well.
    m_tableModel->setFindText(QString());
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || !index.data(VisitorTableModel::VisitorRole).value<const Visitor*>())
        return;
    if (opensWebAddress(index.column())) {
        // Only where the hand shows: an empty cell keeps "Unknown" behind it.
        const QString link = index.data(VisitorTableModel::LinkRole).toString();
        // From the visitor's browser: the opener lets only web and mail
        // addresses through.
        if (!link.isEmpty() && isLinkUnder(index))
            LinkOpener::open(QUrl(link, QUrl::TolerantMode));
    } else if (index.column() == VisitorTableColumn::ChatStatusColumn) {
        openChatOf(index);
    }
}

// Goes by the displayed text: unless the cell reads exactly as myRoom(), the click does nothing
// here.
void VisitorTableView::openChatOf(const QModelIndex& index)
{
    if (index.data(Qt::DisplayRole).toString() != VisitorListViewTexts::myRoom())
        return;
    const Visitor* visitor = index.data(VisitorTableModel::VisitorRole).value<const Visitor*>();
    const Room* room =
        m_viewContext->model()->visitorToRoomRelations()->roomOfVisitor(visitor->visitorId());
    // Without a room the current room stays as it is.
    if (!room) {
        qCritical() << "Room is null.";
        return;
    }
    m_viewContext->setCurrentRoomId(room->roomId());
}

// Decides the hand cursor and also whether a click on a web cell opens its link, so that the two
// match. In web columns an empty text or "Unknown" is no link; in the chat status column only my
// room is.
bool VisitorTableView::isLinkUnder(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (opensWebAddress(index.column()))
        return !text.isEmpty() && text != QLatin1String("Unknown");
    if (index.column() == VisitorTableColumn::ChatStatusColumn)
        return text == VisitorListViewTexts::myRoom();
    return false;
}

void VisitorTableView::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Done before the validity check: off the cells the index is invalid, maps to an invalid one
    // and so takes the hover away.
    m_tableModel->setHoveredIndex(m_proxyModel->mapToSource(index));
    if (!index.isValid()) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    // Dragging with the left button moves the current row.
    if (event->buttons().testFlag(Qt::LeftButton) && index != currentIndex())
        setCurrentIndex(index);
    viewport()->setCursor(isLinkUnder(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void VisitorTableView::keyPressEvent(QKeyEvent* event)
{
    StyledTableView::keyPressEvent(event);
    // The view only announces the shortcut; opening the dialog is up to the signal's receiver.
    if (event->matches(QKeySequence::Find))
        emit showPopupFindDialog();
}

bool VisitorTableView::viewportEvent(QEvent* event)
{
    // No move event follows once the mouse has left, so the hovered row and the hand would
    // otherwise stay behind. The event still goes on to the base class.
    if (event->type() == QEvent::Leave) {
        m_tableModel->setHoveredIndex(QModelIndex());
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

} // namespace visitor_list_view_impl
