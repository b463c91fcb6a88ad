/*
 * Keeps one heap-allocated record per visitor row and serves most cell data from it, so painting
 * rarely has to work anything out. Pool, room, profile and clock signals arrive in the handlers,
 * which rebuild whole records, the Chat cell or single columns and then announce the change with
 * dataChanged or the insert, remove and reset calls. Records are found by visitor id through a
 * linear scan, since row numbers shift. Find text, hover and the frozen state live beside the rows
 * and are read back in data(), so they must be stored before a change is announced.
 */
#include "impl/visitor_table_model.h"

#include "impl/visitor_table_cells.h"

#include "model.h"
#include "model_event.h"
#include "palette/m_palette.h"
#include "prime/bidi_text.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "room.h"
#include "room_model_events.h"
#include "text/plain_tool_tip.h"
#include "time/clock.h"
#include "view_context.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"
#include "visitor_table_config.h"
#include "visitor_to_room_relations.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace visitor_list_view_impl {

namespace {

// Inclusive end for dataChanged ranges that span a whole row: 14 columns give 13.
constexpr int lastColumn = VisitorTableColumn::ColumnsCount - 1;

// Used both for cells that match the find text and for the row of the current room, so the two
// look the same.
QColor findGreen(bool dark)
{
    return dark ? QColor(0x1b721b) : QColor(0xbaefba);
}

QColor departedGrey(bool dark)
{
    // A factor of 250 divides the brightness by 2.5, so the grey of 211 becomes about 84 on a dark
    // palette.
    const QColor grey(0xd3d3d3);
    return dark ? grey.darker(250) : grey;
}

} // namespace

// The config is read here, before the first row is built, because every cell depends on it. The
// queued first reload() is bound to this object, so it is dropped if the model is destroyed before
// the event loop gets to it.
VisitorTableModel::VisitorTableModel(ViewContext* viewContext, QWidget* view)
    : QAbstractTableModel(view)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_config(
          std::make_unique<VisitorTableConfig>(VisitorTableConfig::getFrom(viewContext->profile())))
    , m_timer(new QTimer(this))
{
    connect(viewContext, &ViewContext::currentRoomChanged, this,
            &VisitorTableModel::onCurrentRoomChanged);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &VisitorTableModel::onProfileUpdated);
    connect(viewContext->model(), &Model::modelEvent, this, &VisitorTableModel::onModelEvent);
    connect(m_timer, &QTimer::timeout, this, &VisitorTableModel::updateLocalTimes);
    // Ticks each second although the column shows minutes, so a new minute appears at most about a
    // second late. Most ticks end after one comparison in updateLocalTimes().
    m_timer->start(1000);
    // After the view is built, not inside its constructor.
    QMetaObject::invokeMethod(this, &VisitorTableModel::reload, Qt::QueuedConnection);
}

VisitorTableModel::~VisitorTableModel()
{
    // m_rows holds plain pointers that the model owns, so whatever takes a record out of the list
    // must also delete it. The timer is a child object and needs no delete here.
    qDeleteAll(m_rows);
}

Model* VisitorTableModel::model() const
{
    return m_viewContext->model();
}

QModelIndex VisitorTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // A valid parent fails this check as well, because rowCount() and columnCount() report 0 below
    // a cell: the table has no tree levels.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // The record's address goes into the index, but data() finds the record by row number and does
    // not follow this pointer. updateRows() replaces records, so an index kept from earlier may
    // carry an old address.
    return createIndex(row, column, m_rows.at(row));
}

int VisitorTableModel::rowCount(const QModelIndex& parent) const
{
    // Zero under a valid parent is what Qt expects of a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VisitorTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(VisitorTableColumn::ColumnsCount);
}

// Texts, icons and the pages tool tip come ready from the record. Fonts, colours, links and tool
// tips are worked out on request, because they depend on hover, palette, current room or the
// visitor's present data.
QVariant VisitorTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() ||
        index.column() >= VisitorTableColumn::ColumnsCount)
        return QVariant();
    const VisitorTableRow& row = *m_rows.at(index.row());
    const int column = index.column();
    // Both numbers are -1 when nothing is hovered, which no valid index can equal.
    const bool hovered = index.row() == m_hoveredRow && column == m_hoveredColumn;
    switch (role) {
    case Qt::DisplayRole:
        return row.texts[size_t(column)];
    case Qt::DecorationRole:
        return row.icons[size_t(column)];
    case Qt::ToolTipRole:
        return toolTipData(row, column);
    case Qt::FontRole:
        return fontData(row, column, hovered);
    // Local Time, Hits and Duration are centred; the other columns get vertical centring only.
    case Qt::TextAlignmentRole:
        if (column == VisitorTableColumn::LocalTimeColumn ||
            column == VisitorTableColumn::HitsColumn ||
            column == VisitorTableColumn::DurationColumn)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return backgroundData(row, column);
    case Qt::ForegroundRole:
        // The Chat cell takes the link colour only with status 1, the same condition under which
        // fontData() underlines it. The other three link columns have it whether hovered or not.
        if (column == VisitorTableColumn::IspColumn ||
            column == VisitorTableColumn::CurrentPageColumn ||
            column == VisitorTableColumn::ReferrerColumn ||
            (column == VisitorTableColumn::ChatStatusColumn && row.chatStatus == 1))
            return MPalette::forObject(m_view)->link();
        return QVariant();
    case LinkRole:
        // Chat is link-like but has no target here; a click on it has to be handled by other means
        // than LinkRole.
        if (column == VisitorTableColumn::IspColumn ||
            column == VisitorTableColumn::CurrentPageColumn ||
            column == VisitorTableColumn::ReferrerColumn)
            return VisitorTableCells::linkTarget(column, *visitor(row.visitorId));
        return QVariant();
    case VisitorRole:
        // Hands out a borrowed pointer, not a copy. It points into the pool, the departed copies
        // or the shared null visitor, so use it at once and do not store it.
        return QVariant::fromValue(visitor(row.visitorId));
    case PagesToolTipRole:
        return row.pagesToolTipHtml;
    default:
        return QVariant();
    }
}

QVariant VisitorTableModel::toolTipData(const VisitorTableRow& row, int column) const
{
    // The table's own tool tip shows the visitor's general information instead.
    if (m_config->m_showGeneralInfoTooltip)
        return QString();
    // An empty text is returned as it is, so no wrapped but empty tool tip is produced.
    const QString text = toolTipText(row, column);
    if (text.isEmpty())
        return text;
    // These texts come from the visitor and must show as they are, without
    // overrides that reverse them.
    return plainToolTip(BidiText::withoutOverrides(text));
}

QString VisitorTableModel::toolTipText(const VisitorTableRow& row, int column) const
{
    // The cell's own text comes first, which lets the user read in full what a narrow column cuts
    // off.
    const QString& text = row.texts[size_t(column)];
    if (!text.isEmpty())
        return text;
    // Reached when the cell has no text, as when the settings show just a flag or an icon. The
    // tool tip then puts into words what the picture stands for.
    switch (column) {
    case VisitorTableColumn::LocationColumn:
        return VisitorTableCells::fullLocationText(*visitor(row.visitorId));
    case VisitorTableColumn::ChatStatusColumn:
        return VisitorTableCells::chatStatusText(row.chatStatus);
    case VisitorTableColumn::BrowserColumn:
        return visitor(row.visitorId)->userAgentDisplayInfo().browserDisplayText();
    case VisitorTableColumn::OsColumn:
        return visitor(row.visitorId)->userAgentDisplayInfo().osDisplayText();
    default:
        return QString();
    }
}

QVariant VisitorTableModel::fontData(const VisitorTableRow& row, int column, bool hovered) const
{
    // The view is held by a QPointer and may already be gone; without it there is no base font to
    // alter.
    if (!m_view)
        return QVariant();
    QFont font = m_view->font();
    switch (column) {
    case VisitorTableColumn::IspColumn:
    case VisitorTableColumn::CurrentPageColumn:
        break;
    case VisitorTableColumn::ChatStatusColumn:
        // Without hover, or with a status other than 1, the Chat cell keeps the view's default
        // font, because there is nothing to click.
        if (!hovered || row.chatStatus != 1)
            return QVariant();
        break;
    case VisitorTableColumn::ReferrerColumn:
        font.setUnderline(hovered);
        // Bold marks a referrer that carries a search phrase, whether or not the settings extract
        // the phrase into the text.
        font.setWeight(row.hasSearchPhrase ? QFont::Bold : QFont::Normal);
        return font;
    default:
        return QVariant();
    }
    // Shared end for ISP, Current Page and a hovered Chat cell of status 1. The weight is set
    // outright so that a bold view font does not make these look like a referrer with a search
    // phrase.
    font.setUnderline(hovered);
    font.setWeight(QFont::Normal);
    return font;
}

// The order of the tests is the priority of the colours: find mark, then departed grey, then
// current room. A matching cell in a departed row is green while the rest of that row is grey.
QVariant VisitorTableModel::backgroundData(const VisitorTableRow& row, int column) const
{
    const bool dark = MPalette::forObject(m_view)->isDark();
    if (row.matched[size_t(column)])
        return findGreen(dark);
    if (!row.present)
        return departedGrey(dark);
    // The status is tested first because it is a stored number, while isInCurrentRoom() has to
    // look up the room.
    if (row.chatStatus == 1 && isInCurrentRoom(row))
        return findGreen(dark);
    return QVariant();
}

bool VisitorTableModel::isInCurrentRoom(const VisitorTableRow& row) const
{
    const Room* room = model()->visitorToRoomRelations()->roomOfVisitor(row.visitorId);
    // A visitor without a room gives null and counts as not in the current room.
    return room && m_viewContext->isCurrentRoom(room);
}

QVariant VisitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < VisitorTableColumn::ColumnsCount)
        return VisitorTableColumn::headerText(section);
    // The base class numbers vertical sections from 1 and answers nothing for the other roles.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool VisitorTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || count <= 0)
        return false;
    // Cuts the count to the rows that exist: with 10 rows, row 8 and count 5 leave 2 to remove.
    count = std::min(count, int(m_rows.size()) - row);
    const bool hoveredBelow = m_hoveredRow >= 0 && m_hoveredRow >= row + count;
    if (hoveredBelow)
        emitCellChanged(m_hoveredRow, m_hoveredColumn, Qt::FontRole);
    // Qt wants the last row inclusive, so row 3 and count 2 announce 3 to 4. The records may be
    // deleted only between this call and endRemoveRows().
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    qDeleteAll(m_rows.begin() + row, m_rows.begin() + row + count);
    m_rows.remove(row, count);
    endRemoveRows();
    if (m_hoveredRow < 0)
        return true;
    // The hovered number now lies past the end of the table. Clearing it keeps a row added later
    // at that position from showing up as hovered.
    if (m_hoveredRow >= m_rows.size()) {
        m_hoveredRow = -1;
        m_hoveredColumn = -1;
        return true;
    }
    // Another visitor's row is now under the mouse.
    emitCellChanged(m_hoveredRow, m_hoveredColumn, Qt::FontRole);
    return true;
}

// The pool is asked first, so the departed copy counts only once the pool has lost the visitor. A
// pointer to such a copy lasts until reload() clears the copies or a newer one replaces it.
const Visitor* VisitorTableModel::visitor(qint64 visitorId) const
{
    if (const Visitor* found = model()->visitorPool()->findVisitorById(visitorId))
        return found;
    if (m_frozen) {
        const auto departed = m_departedVisitors.constFind(visitorId);
        if (departed != m_departedVisitors.constEnd())
            return &departed.value();
    }
    qCritical().noquote() << ModelUtil::visitorNotFoundMessage(visitorId);
    // Static, so the returned address stays valid after the call and callers can dereference the
    // result without a check.
    static const Visitor nullVisitor;
    return &nullVisitor;
}

const Visitor* VisitorTableModel::visitorAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return visitor(m_rows.at(row)->visitorId);
}

int VisitorTableModel::rowOf(qint64 visitorId) const
{
    // The rows are in no id order, because new visitors are appended, so each one has to be looked
    // at. Calls inside loops over ids therefore cost rows times ids.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row)->visitorId == visitorId)
            return row;
    }
    return -1;
}

int VisitorTableModel::chatStatusOf(qint64 visitorId) const
{
    // A departed visitor is in no chat; asking the model would only log that it is gone.
    if (!model()->visitorPool()->containsVisitor(visitorId))
        return VisitorChatStatus::None;
    return model()->visitorChatStatus(visitorId).value();
}

DpiInfo VisitorTableModel::dpiInfo() const
{
    // Without a view the default DpiInfo is used, so building a row does not need a live widget.
    return m_view ? DpiInfo(m_view.data()) : DpiInfo();
}

// Makes a complete record from the visitor, the config, the find text and the present time,
// without touching m_rows. The caller releases the pointer into the list, which then owns it.
std::unique_ptr<VisitorTableRow> VisitorTableModel::buildRow(const Visitor& visitor) const
{
    auto row = std::make_unique<VisitorTableRow>();
    row->visitorId = visitor.visitorId();
    // Must come before the context is made, because the context takes the status by value from the
    // row.
    row->chatStatus = chatStatusOf(row->visitorId);
    const VisitorTableCellContext context{visitor, row->chatStatus, *m_config, dpiInfo(),
                                          Clock::currentDateTimeUtc()};
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
        row->texts[size_t(column)] = VisitorTableCells::text(column, context);
        row->icons[size_t(column)] = VisitorTableCells::pixmap(column, context);
        // Tested right after the text is stored, so a new or rebuilt row carries its find marks
        // from the start.
        row->matched[size_t(column)] = matches(row->texts[size_t(column)]);
    }
    row->pagesToolTipHtml =
        VisitorTableCells::pagesToolTipHtml(visitor, m_config->m_currentPageUrlShowMode);
    row->timeZoneOffsetSeconds = VisitorTableCells::timeZoneOffsetSeconds(visitor);
    row->present = visitor.presenceStatus() == VisitorPresenceStatus::Online;
    row->hasSearchPhrase = !visitor.referrerDisplayInfo().searchPhrase().isEmpty();
    row->localSecondOfDay =
        VisitorTableCells::localSecondOfDay(row->timeZoneOffsetSeconds, context.utcNow);
    row->durationMillis = visitor.fullDurationMillis();
    return row;
}

// Rewrites one column of an existing record and emits nothing; the caller announces the change, as
// it may concern the background of the whole row.
void VisitorTableModel::rebuildChatCell(VisitorTableRow& row, int chatStatus) const
{
    row.chatStatus = chatStatus;
    const VisitorTableCellContext context{*visitor(row.visitorId), chatStatus, *m_config, dpiInfo(),
                                          Clock::currentDateTimeUtc()};
    row.texts[VisitorTableColumn::ChatStatusColumn] =
        VisitorTableCells::text(VisitorTableColumn::ChatStatusColumn, context);
    row.icons[VisitorTableColumn::ChatStatusColumn] =
        VisitorTableCells::pixmap(VisitorTableColumn::ChatStatusColumn, context);
}

bool VisitorTableModel::matches(const QString& text) const
{
    // The empty check is needed because QString::contains() finds an empty string in any text,
    // which would turn every cell green.
    return !m_findText.isEmpty() && text.contains(m_findText, m_findCaseSensitivity);
}

void VisitorTableModel::reload()
{
    // Leaves the present rows as they are rather than showing a half-filled pool.
    if (model()->visitorPool()->isLoading())
        return;
    // Between begin and end the old records are deleted and new ones made, so views must drop
    // their indexes; the reset tells them to.
    beginResetModel();
    qDeleteAll(m_rows);
    m_rows.clear();
    // The copies served rows that have just been deleted. The new rows come from the pool, so
    // visitor() finds them there.
    m_departedVisitors.clear();
    const QList<Visitor*> visitors = model()->visitorPool()->visitors();
    m_rows.reserve(visitors.size());
    for (const Visitor* visitor : visitors)
        m_rows.append(buildRow(*visitor).release());
    // Hover is a row number, not a visitor, so it survives a reload if the number still exists.
    // With row 7 hovered and 5 rows left it is cleared.
    if (m_hoveredRow >= m_rows.size()) {
        m_hoveredRow = -1;
        m_hoveredColumn = -1;
    }
    endResetModel();
}

void VisitorTableModel::onModelEvent(const ModelEvent& event)
{
    // The type value decides which class the event is cast to, and the casts are unchecked, so
    // each case must name the class that belongs to its type.
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
        refreshChatStatusOfRoom(static_cast<const RoomIdModelEvent&>(event).roomId());
        break;
    case ModelEventType::RoomStatusChanged:
        refreshChatStatusOfRoom(static_cast<const RoomStatusChangedModelEvent&>(event).roomId());
        break;
    case ModelEventType::VisitorPoolUpdated: {
        const auto& update = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
        onVisitorPoolUpdated(update.createdVisitors(), update.oldUpdatedVisitors(),
                             update.deletedVisitors());
        break;
    }
    case ModelEventType::VisitorToRoomRelationUpdated: {
        const auto& update = static_cast<const VisitorToRoomRelationUpdatedModelEvent&>(event);
        // A visitor who moves between rooms is among the added and the removed relations. Added 5
        // and removed 5 and 9 join to 5, 5, 9, and the sort with unique leaves 5 and 9, so each
        // row is refreshed once.
        QList<qint64> ids = update.addedRelations().keys() + update.removedRelations().keys();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        refreshChatStatus(ids);
        break;
    }
    case ModelEventType::VisitorPoolCleared:
        reload();
        break;
    default:
        break;
    }
}

void VisitorTableModel::refreshChatStatusOfRoom(qint64 roomId)
{
    qint64 visitorId = 0;
    // A room without a known visitor is passed over, and the 0 above is never used as an id.
    if (model()->visitorToRoomRelations()->visitorIdOfRoom(roomId, &visitorId))
        refreshChatStatus({visitorId});
}

// Sorts the batch into three id lists first and touches the rows afterwards. Ids are kept rather
// than row numbers, because removals shift the rows below them.
void VisitorTableModel::onVisitorPoolUpdated(const QList<qint64>& createdVisitors,
                                             const QList<Visitor>& oldUpdatedVisitors,
                                             const QList<Visitor>& deletedVisitors)
{
    const VisitorPool* pool = model()->visitorPool();
    QList<qint64> toRemove;
    QList<qint64> toUpdate;
    QList<qint64> toInsert;
    for (const Visitor& deleted : deletedVisitors)
        toRemove.append(deleted.visitorId());
    for (const Visitor& old : oldUpdatedVisitors) {
        const Visitor* current = pool->findVisitorById(old.visitorId());
        if (!current) {
            qCritical().noquote() << ModelUtil::visitorNotFoundMessage(old.visitorId());
            continue;
        }
        // An updated visitor who is online but has no row is treated as new, as when somebody
        // returns after being removed. One who is no longer online loses the row, or while frozen
        // keeps it and has it rebuilt as not present.
        if (current->presenceStatus() == VisitorPresenceStatus::Online)
            (rowOf(current->visitorId()) >= 0 ? toUpdate : toInsert).append(current->visitorId());
        else
            (m_frozen ? toUpdate : toRemove).append(current->visitorId());
    }
    for (qint64 id : createdVisitors) {
        const Visitor* current = pool->findVisitorById(id);
        // Created and removed in one batch.
        if (!current) {
            qCritical().noquote() << ModelUtil::visitorNotFoundMessage(id);
            continue;
        }
        // The row check keeps out a second row for a visitor already in the table, for instance
        // after a reload() that ran before this event.
        if (current->presenceStatus() == VisitorPresenceStatus::Online && rowOf(id) < 0)
            toInsert.append(id);
    }
    // While frozen nothing is inserted or removed: toInsert and toRemove are dropped, and deleted
    // visitors are kept as copies. The reload() on unfreezing catches up with the pool.
    if (m_frozen) {
        markDepartedVisitors(deletedVisitors);
        updateRows(toUpdate);
        return;
    }
    removeVisitorRows(toRemove);
    updateRows(toUpdate);
    if (toInsert.isEmpty())
        return;
    // Taken after the removals, so it is the true end of the list. With 10 rows, 2 removed and 3
    // new, the inserted rows are 8 to 10.
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(toInsert.size()) - 1);
    for (qint64 id : toInsert)
        m_rows.append(buildRow(*pool->findVisitorById(id)).release());
    endInsertRows();
}

void VisitorTableModel::markDepartedVisitors(const QList<Visitor>& visitors)
{
    for (const Visitor& departed : visitors) {
        const int row = rowOf(departed.visitorId());
        if (row < 0)
            continue;
        // Also for a row already grey: its visitor is served from here from now on.
        m_departedVisitors.insert(departed.visitorId(), departed);
        // The copy is stored before this point because rebuildChatCell() asks visitor() for the
        // data, and the pool no longer has it.
        VisitorTableRow& record = *m_rows.at(row);
        if (!record.present)
            continue;
        record.present = false;
        rebuildChatCell(record, chatStatusOf(record.visitorId));
        // The grey background covers the whole row, so the signal spans all columns and not just
        // Chat.
        emit dataChanged(index(row, 0), index(row, lastColumn),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole});
    }
}

void VisitorTableModel::updateRows(const QList<qint64>& visitorIds)
{
    int first = -1;
    int last = -1;
    for (qint64 id : visitorIds) {
        const int row = rowOf(id);
        if (row < 0)
            continue;
        // The new record is complete before the old one is deleted, so the list does not hold a
        // dangling pointer while buildRow() runs.
        std::unique_ptr<VisitorTableRow> fresh = buildRow(*visitor(id));
        delete m_rows.at(row);
        m_rows[row] = fresh.release();
        // Collects one range around the changed rows instead of a signal for each. Changes in rows
        // 2 and 9 announce 2 to 9, and the rows between are merely read again.
        first = first < 0 ? row : std::min(first, row);
        last = std::max(last, row);
    }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, lastColumn),
                         {Qt::DisplayRole, Qt::DecorationRole});
}

void VisitorTableModel::removeVisitorRows(const QList<qint64>& visitorIds)
{
    QList<int> rows;
    for (qint64 id : visitorIds) {
        const int row = rowOf(id);
        if (row >= 0)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    // One visitor can be listed twice, as updated to offline and as deleted; a doubled row number
    // would break the search for runs below.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Bottom runs first, so the row numbers of the runs above stay valid.
    qsizetype end = rows.size();
    // Each pass removes one unbroken run. Rows 2, 3, 4 and 7 lead to removeRows(7, 1) and then
    // removeRows(2, 3), two removals instead of four.
    while (end > 0) {
        qsizetype start = end - 1;
        while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
            --start;
        removeRows(rows.at(start), int(end - start));
        end = start;
    }
}

void VisitorTableModel::refreshChatStatus(const QList<qint64>& visitorIds)
{
    for (qint64 id : visitorIds) {
        const int row = rowOf(id);
        if (row < 0) {
            qCritical() << "Visitor no found in model by visitorId:" << id;
            continue;
        }
        VisitorTableRow& record = *m_rows.at(row);
        // Compared with the status stored in the record, so a row whose status has not changed is
        // normally left alone.
        const int status = chatStatusOf(id);
        // Rows of status 1 are always refreshed: their background follows the current room.
        if (status == record.chatStatus && status != VisitorChatStatus::InMyRoom)
            continue;
        rebuildChatCell(record, status);
        // Display and icon concern just the Chat cell, but the background depends on status and
        // room across the row, hence the full width.
        emit dataChanged(index(row, 0), index(row, lastColumn),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::BackgroundRole});
    }
}

// A switch of rooms changes no chat status, only which row is green, so the visitors of the old
// and the new room are refreshed. There may be no new room, or the old one may have no visitor any
// more; that side is then left out.
void VisitorTableModel::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    Q_UNUSED(currentRoomId);
    const VisitorToRoomRelations* relations = model()->visitorToRoomRelations();
    QList<qint64> ids;
    qint64 visitorId = 0;
    if (relations->visitorIdOfRoom(oldCurrentRoomId, &visitorId))
        ids.append(visitorId);
    if (const Room* current = m_viewContext->currentRoom()) {
        if (relations->visitorIdOfRoom(current->roomId(), &visitorId))
            ids.append(visitorId);
    }
    refreshChatStatus(ids);
}

void VisitorTableModel::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A copy, because the next statement overwrites *m_config in place and the comparisons below
    // need both states.
    const VisitorTableConfig old = *m_config;
    *m_config = VisitorTableConfig::getFrom(event.newConfigSections());
    // With no rows there is nothing to redraw, and the new config is already stored for the rows
    // built later.
    if (m_rows.isEmpty())
        return;
    const VisitorTableConfig& now = *m_config;
    QMap<int, QList<int>> rolesByColumn;
    // Gathers the roles per column without doubles. If the in-chat filter and the chat icon
    // setting change together, Chat still lists its two roles once each.
    const auto changed = [&](bool differs, int column, QList<int> roles) {
        if (!differs)
            return;
        for (int role : roles) {
            if (!rolesByColumn[column].contains(role))
                rolesByColumn[column].append(role);
        }
    };
    changed(old.m_showCountryName != now.m_showCountryName ||
                old.m_showRegion != now.m_showRegion || old.m_showCity != now.m_showCity ||
                old.m_showZipCode != now.m_showZipCode,
            VisitorTableColumn::LocationColumn, {Qt::DisplayRole});
    changed(old.m_showCountryFlag != now.m_showCountryFlag, VisitorTableColumn::LocationColumn,
            {Qt::DecorationRole});
    // Announcing the Chat column makes the proxy filter every row again.
    changed(old.m_showOnlyVisitorsInChat != now.m_showOnlyVisitorsInChat,
            VisitorTableColumn::ChatStatusColumn, {Qt::DisplayRole, Qt::DecorationRole});
    changed(old.m_showChatStatusText != now.m_showChatStatusText,
            VisitorTableColumn::ChatStatusColumn, {Qt::DisplayRole});
    changed(old.m_showChatStatusIcon != now.m_showChatStatusIcon,
            VisitorTableColumn::ChatStatusColumn, {Qt::DecorationRole});
    changed(old.m_currentPageUrlShowMode != now.m_currentPageUrlShowMode,
            VisitorTableColumn::CurrentPageColumn, {Qt::DisplayRole});
    changed(old.m_extractSearchPhrase != now.m_extractSearchPhrase,
            VisitorTableColumn::ReferrerColumn, {Qt::DisplayRole});
    changed(old.m_showReferrerIcon != now.m_showReferrerIcon, VisitorTableColumn::ReferrerColumn,
            {Qt::DecorationRole});
    changed(old.m_showBrowserName != now.m_showBrowserName, VisitorTableColumn::BrowserColumn,
            {Qt::DisplayRole});
    changed(old.m_showBrowserIcon != now.m_showBrowserIcon, VisitorTableColumn::BrowserColumn,
            {Qt::DecorationRole});
    changed(old.m_showOsName != now.m_showOsName, VisitorTableColumn::OsColumn, {Qt::DisplayRole});
    changed(old.m_showOsIcon != now.m_showOsIcon, VisitorTableColumn::OsColumn,
            {Qt::DecorationRole});

    // Taken once, so rows rebuilt in this pass share the same moment.
    const QDateTime utcNow = Clock::currentDateTimeUtc();
    const DpiInfo dpi = dpiInfo();
    for (auto it = rolesByColumn.constBegin(); it != rolesByColumn.constEnd(); ++it) {
        const int column = it.key();
        const bool texts = it.value().contains(Qt::DisplayRole);
        const bool icons = it.value().contains(Qt::DecorationRole);
        for (VisitorTableRow* row : std::as_const(m_rows)) {
            const VisitorTableCellContext context{*visitor(row->visitorId), row->chatStatus, now,
                                                  dpi, utcNow};
            if (texts)
                row->texts[size_t(column)] = VisitorTableCells::text(column, context);
            if (icons)
                row->icons[size_t(column)] = VisitorTableCells::pixmap(column, context);
        }
        // One signal per column over all rows, carrying just the roles that changed.
        emit dataChanged(index(0, column), index(int(m_rows.size()) - 1, column), it.value());
    }
}

void VisitorTableModel::updateLocalTimes()
{
    if (m_rows.isEmpty())
        return;
    const QDateTime utcNow = Clock::currentDateTimeUtc();
    // One row with a known time tells whether the minute shown has turned;
    // an unknown time never turns.
    const auto probe = std::find_if(m_rows.cbegin(), m_rows.cend(), [](const VisitorTableRow* row) {
        return row->timeZoneOffsetSeconds.has_value();
    });
    // The probe's text is compared with what it would be now. One row can speak for the others
    // where offsets are whole minutes: at 12:00 UTC, clocks at +1:00 and +5:30 turn to 13:00 and
    // 17:30 at the same instant.
    if (probe == m_rows.cend() ||
        VisitorTableCells::localTimeText((*probe)->timeZoneOffsetSeconds, utcNow) ==
            (*probe)->texts[VisitorTableColumn::LocalTimeColumn])
        return;
    for (VisitorTableRow* row : std::as_const(m_rows)) {
        row->texts[VisitorTableColumn::LocalTimeColumn] =
            VisitorTableCells::localTimeText(row->timeZoneOffsetSeconds, utcNow);
        // Kept in step with the text and set before the signal, so whoever reacts to dataChanged
        // reads the new value.
        row->localSecondOfDay =
            VisitorTableCells::localSecondOfDay(row->timeZoneOffsetSeconds, utcNow);
    }
    emit dataChanged(index(0, VisitorTableColumn::LocalTimeColumn),
                     index(int(m_rows.size()) - 1, VisitorTableColumn::LocalTimeColumn),
                     {Qt::DisplayRole});
}

void VisitorTableModel::setFindText(const QString& text)
{
    // Equal under the present case rule means the same cells match, so no test is needed. The new
    // spelling is still stored: going from "abc" to "ABC" changes nothing while case is ignored,
    // but matters once it counts.
    if (text.compare(m_findText, m_findCaseSensitivity) == 0) {
        m_findText = text;
        return;
    }
    m_findText = text;
    for (int row = 0; row < m_rows.size(); ++row) {
        VisitorTableRow& record = *m_rows.at(row);
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            const bool marked = matches(record.texts[size_t(column)]);
            // Only cells whose mark flips are announced, so typing one more letter repaints few of
            // them.
            if (marked == record.matched[size_t(column)])
                continue;
            record.matched[size_t(column)] = marked;
            emitCellChanged(row, column, Qt::BackgroundRole);
        }
    }
}

void VisitorTableModel::setFindCaseSensitivity(Qt::CaseSensitivity cs)
{
    if (cs == m_findCaseSensitivity)
        return;
    m_findCaseSensitivity = cs;
    // Without a find text no cell is marked, and the new rule applies to the next text.
    if (m_findText.isEmpty())
        return;
    // Case-sensitive can only take marks away, insensitive only add them.
    const bool retestMarked = cs == Qt::CaseSensitive;
    for (int row = 0; row < m_rows.size(); ++row) {
        VisitorTableRow& record = *m_rows.at(row);
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column) {
            // Skips cells whose mark cannot change. With "Abc" sought and a cell reading "abc",
            // switching to case-sensitive tests that marked cell and clears it, while unmarked
            // cells are passed over.
            if (record.matched[size_t(column)] != retestMarked)
                continue;
            const bool marked = matches(record.texts[size_t(column)]);
            if (marked == record.matched[size_t(column)])
                continue;
            record.matched[size_t(column)] = marked;
            emitCellChanged(row, column, Qt::BackgroundRole);
        }
    }
}

void VisitorTableModel::setHoveredIndex(const QModelIndex& sourceIndex)
{
    // An invalid index means the mouse is over no cell and becomes -1 for both. The row must be
    // one of this model, not of a proxy on top.
    const int row = sourceIndex.isValid() ? sourceIndex.row() : -1;
    const int column = sourceIndex.isValid() ? sourceIndex.column() : -1;
    if (row == m_hoveredRow && column == m_hoveredColumn)
        return;
    // The old position is saved and the new one stored before either signal, because data()
    // compares with the stored numbers when the view asks again.
    const int oldRow = m_hoveredRow;
    const int oldColumn = m_hoveredColumn;
    m_hoveredRow = row;
    m_hoveredColumn = column;
    // Hover alters the look of link-like columns only, so moving across the others causes no
    // repaint.
    if (oldRow >= 0 && VisitorTableColumn::isLinkLike(oldColumn))
        emitCellChanged(oldRow, oldColumn, Qt::FontRole);
    if (row >= 0 && VisitorTableColumn::isLinkLike(column))
        emitCellChanged(row, column, Qt::FontRole);
}

void VisitorTableModel::setFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    // Freezing needs no work on the rows; it only changes how later pool updates are handled.
    m_frozen = frozen;
    // Departed rows go, visitors who came meanwhile appear.
    if (!frozen)
        reload();
}

void VisitorTableModel::emitCellChanged(int row, int column, int role)
{
    // The row may come from a stored hover position, so it is checked against the present table
    // before an index is made.
    if (row < 0 || row >= m_rows.size())
        return;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {role});
}

} // namespace visitor_list_view_impl
