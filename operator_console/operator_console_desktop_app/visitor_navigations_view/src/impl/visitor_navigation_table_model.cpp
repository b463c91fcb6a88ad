/*
 * Keeps a visitor's pages in page number order and a separate list of rows that maps the current
 * sort onto them. Choosing a visitor reloads everything under a model reset; after that, pool
 * events bring the visitor's current pages, and a merge turns the differences into removals,
 * updates or moves, and inserts. Every such step has to leave both lists consistent and the rows
 * sorted, because the next one finds its place by binary search. Sorting rearranges only the row
 * list and carries persistent indexes along.
 */
#include "impl/visitor_navigation_table_model.h"

#include "visitor_navigations_view_texts.h"

#include "duration_text.h"

#include "model.h"
#include "visitor.h"
#include "visitor_model_events.h"
#include "visitor_pool.h"

#include "palette/m_palette.h"
#include "text/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QItemSelectionModel>
#include <QLocale>

#include <algorithm>

namespace visitor_navigations_view_impl {

namespace {

constexpr int centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;

qint64 durationOf(const WebPage& page)
{
    return page.lastUtcMillis() - page.openedUtcMillis();
}

bool byNumber(const WebPage& a, const WebPage& b)
{
    return a.pageNumber() < b.pageNumber();
}

} // namespace

VisitorNavigationTableModel::VisitorNavigationTableModel(Model* model, QObject* view)
    : QAbstractTableModel(view)
    , m_model(model)
    , m_view(view)
{
    connect(model, &Model::modelEvent, this, &VisitorNavigationTableModel::onModelEvent);
}

// A cell has no children: views would otherwise nest the table in every cell.
int VisitorNavigationTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

int VisitorNavigationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant VisitorNavigationTableModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= rowCount() ||
        index.column() >= ColumnCount) {
        qCritical("Invalid index");
        return QVariant();
    }
    const WebPage& page = pageAt(index.row());
    switch (role) {
    case Qt::ToolTipRole: {
        // Page addresses come from the visitor's browser: a tip shows them as they are.
        const QVariant text = data(index, Qt::DisplayRole);
        // The page number is an int and goes out unchanged; only text has to be kept from being
        // read as markup.
        if (text.typeId() != QMetaType::QString)
            return text;
        return plainToolTip(text.toString());
    }
    case Qt::DisplayRole:
    // The user role gives the same values as the display; the table reads a clicked URL through
    // it.
    case Qt::UserRole:
        switch (index.column()) {
        case NumberColumn:
            // Page number 0 is shown as 1.
            return page.pageNumber() + 1;
        case EnterTimeColumn:
            return QLocale().toString(
                QDateTime::fromMSecsSinceEpoch(page.openedUtcMillis()).toLocalTime().time(),
                QLocale::LongFormat);
        case DurationColumn:
            return DurationText::hoursMinutesSeconds(durationOf(page));
        case UrlColumn:
            return page.url();
        }
        break;
    case Qt::TextAlignmentRole:
        return index.column() == UrlColumn ? leftCentred : centred;
    case Qt::ForegroundRole:
        if (index.column() == UrlColumn)
            return MPalette::forObject(m_view)->link();
        break;
    case Qt::FontRole:
        if (index.column() == UrlColumn && index == m_hoverIndex) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        break;
    }
    return QVariant();
}

QVariant VisitorNavigationTableModel::headerData(int section, Qt::Orientation orientation,
                                                 int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NumberColumn:
        return QString();
    case EnterTimeColumn:
        return VisitorNavigationsViewTexts::enterTime();
    case DurationColumn:
        return VisitorNavigationsViewTexts::duration();
    case UrlColumn:
        return VisitorNavigationsViewTexts::location();
    }
    return QVariant();
}

// Descending order swaps the operands instead of negating the result: negation would put equal
// pages before each other, which the standard sort and search algorithms do not allow.
bool VisitorNavigationTableModel::lessThan(const WebPage& a, const WebPage& b) const
{
    const WebPage& x = m_sortOrder == Qt::AscendingOrder ? a : b;
    const WebPage& y = m_sortOrder == Qt::AscendingOrder ? b : a;
    switch (m_sortColumn) {
    case NumberColumn:
        return x.pageNumber() < y.pageNumber();
    case EnterTimeColumn:
        return x.openedUtcMillis() < y.openedUtcMillis();
    case DurationColumn:
        return durationOf(x) < durationOf(y);
    case UrlColumn:
        // Code units, not the locale: upper case before lower case.
        return QString::compare(x.url(), y.url(), Qt::CaseSensitive) < 0;
    }
    // Any other column makes all pages equal, so the stable sort leaves the rows as they were.
    return false;
}

// Pages that tie in the new column keep their order from the sort before.
void VisitorNavigationTableModel::sortRows()
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [this](int a, int b) { return lessThan(m_pages[a], m_pages[b]); });
}

void VisitorNavigationTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (the selection among them) follow their pages.
    const QModelIndexList before = persistentIndexList();
    // An index is remembered by its page's position in m_pages, which sorting leaves alone, and
    // then looked up at its new row. If m_rows goes from {0, 1, 2, 3} to {0, 2, 3, 1}, an index on
    // row 2 stood for position 2 and ends on row 1. Positions of -1 become invalid indexes.
    QList<int> pageIndexes;
    for (const QModelIndex& index : before)
        pageIndexes.append(index.row() >= 0 && index.row() < m_rows.size() ? m_rows[index.row()]
                                                                           : -1);
    m_sortColumn = column;
    m_sortOrder = order;
    sortRows();
    // The inverse of m_rows: {0, 2, 3, 1} gives {0, 3, 1, 2}.
    QList<int> rowOfPageIndex(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        rowOfPageIndex[m_rows[row]] = row;
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(pageIndexes[i] < 0
                         ? QModelIndex()
                         : index(rowOfPageIndex[pageIndexes[i]], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void VisitorNavigationTableModel::setVisitorId(qint64 visitorId)
{
    if (visitorId == m_visitorId)
        return;
    m_visitorId = visitorId;
    reload();
}

// Reads the visitor anew from the pool. An id the pool does not know leaves an empty table and the
// id 0, which makes onModelEvent() ignore what follows.
void VisitorNavigationTableModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_rows.clear();
    if (const Visitor* visitor = m_model->visitorPool()->findVisitorById(m_visitorId)) {
        m_pages = visitor->navigations().pages();
        // The merge and insertPage() search by page number, so the order is established here
        // whatever order the pool has.
        std::sort(m_pages.begin(), m_pages.end(), byNumber);
        for (int i = 0; i < m_pages.size(); ++i)
            m_rows.append(i);
        sortRows();
    } else {
        m_visitorId = 0;
    }
    dropHoverBeyondRows();
    endResetModel();
}

// The hover is a plain QModelIndex, which Qt does not adjust when rows change, so one past the
// last row is dropped.
void VisitorNavigationTableModel::dropHoverBeyondRows()
{
    if (m_hoverIndex.isValid() && m_hoverIndex.row() >= rowCount())
        m_hoverIndex = QModelIndex();
}

void VisitorNavigationTableModel::onModelEvent(const ModelEvent& event)
{
    if (m_visitorId == 0 || event.type() != ModelEventType::VisitorPoolUpdated)
        return;
    const auto& poolEvent = static_cast<const VisitorPoolUpdatedModelEvent&>(event);
    for (const Visitor& deleted : poolEvent.deletedVisitors()) {
        if (deleted.visitorId() == m_visitorId) {
            // The rows stay on screen; nothing changes them any more.
            m_visitorId = 0;
            return;
        }
    }
    for (const Visitor& updated : poolEvent.oldUpdatedVisitors()) {
        if (updated.visitorId() != m_visitorId)
            continue;
        // The event's entry serves only to match the id; the pages come from the visitor now in
        // the pool.
        if (const Visitor* visitor = m_model->visitorPool()->findVisitorById(m_visitorId))
            mergePages(visitor->navigations().pages());
        return;
    }
}

// Walks both lists in step by page number, which must be unique within each list. With pages 0, 1,
// 2 held and 0, a changed 2 and 3 incoming, page 1 is removed, 2 updated and 3 added. The
// differences are collected first and applied afterwards, because applying them changes m_pages,
// which the walk reads.
void VisitorNavigationTableModel::mergePages(const QList<WebPage>& pages)
{
    QList<WebPage> incoming = pages;
    std::sort(incoming.begin(), incoming.end(), byNumber);
    QList<int> removed;
    QList<WebPage> changed;
    QList<WebPage> added;
    qsizetype o = 0;
    qsizetype n = 0;
    while (o < m_pages.size() || n < incoming.size()) {
        if (n == incoming.size() ||
            (o < m_pages.size() && m_pages[o].pageNumber() < incoming[n].pageNumber())) {
            removed.append(m_pages[o++].pageNumber());
        } else if (o == m_pages.size() || incoming[n].pageNumber() < m_pages[o].pageNumber()) {
            added.append(incoming[n++]);
        } else {
            if (m_pages[o] != incoming[n])
                changed.append(incoming[n]);
            ++o;
            ++n;
        }
    }
    removePages(removed);
    for (const WebPage& page : changed)
        updatePage(page);
    for (const WebPage& page : added)
        insertPage(page);
}

int VisitorNavigationTableModel::rowOfPageNumber(int pageNumber) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_pages[m_rows[row]].pageNumber() == pageNumber)
            return row;
    }
    return -1;
}

// Both bound searches need the rows sorted by the current column and order, so pages are changed
// one at a time, each put in its place before the next search.
int VisitorNavigationTableModel::lowerBoundRow(const WebPage& page) const
{
    const auto it =
        std::lower_bound(m_rows.cbegin(), m_rows.cend(), page,
                         [this](int row, const WebPage& p) { return lessThan(m_pages[row], p); });
    return int(it - m_rows.cbegin());
}

int VisitorNavigationTableModel::upperBoundRow(const WebPage& page) const
{
    const auto it =
        std::upper_bound(m_rows.cbegin(), m_rows.cend(), page,
                         [this](const WebPage& p, int row) { return lessThan(p, m_pages[row]); });
    return int(it - m_rows.cbegin());
}

void VisitorNavigationTableModel::removePages(const QList<int>& pageNumbers)
{
    QList<int> rows;
    for (int number : pageNumbers) {
        const int row = rowOfPageNumber(number);
        if (row >= 0)
            rows.append(row);
    }
    // Going from the highest row down keeps the remaining row numbers valid. Rows {4, 3, 1} become
    // removeRows(3, 2) and then removeRows(1, 1).
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Runs of consecutive rows, the highest first, each removed at once.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] - 1)
            ++j;
        removeRows(rows[j - 1], int(j - i));
        i = j;
    }
}

bool VisitorNavigationTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= rowCount() || count <= 0)
        return false;
    // A count reaching past the end is cut to the rows that exist.
    count = std::min(count, rowCount() - row);
    QList<int> pageIndexes(m_rows.begin() + row, m_rows.begin() + row + count);
    // Neighbouring rows may show pages scattered over m_pages. Removing the highest position first
    // keeps the lower ones valid, and each removal shifts down the entries that pointed above it.
    // The entries of the removed rows themselves are dropped afterwards.
    std::sort(pageIndexes.begin(), pageIndexes.end(), std::greater<int>());
    beginRemoveRows(parent, row, row + count - 1);
    for (int pageIndex : pageIndexes) {
        m_pages.removeAt(pageIndex);
        for (int& entry : m_rows) {
            if (entry > pageIndex)
                --entry;
        }
    }
    m_rows.remove(row, count);
    endRemoveRows();
    dropHoverBeyondRows();
    return true;
}

void VisitorNavigationTableModel::updatePage(const WebPage& page)
{
    const int c = rowOfPageNumber(page.pageNumber());
    if (c < 0)
        return;
    // Row c still holds the old record while the new one's place is sought.
    const int lo = lowerBoundRow(page);
    const int hi = upperBoundRow(page);
    // The row may stay if the new record fits between its neighbours: within or just before the
    // rows equal to it, or, with no equals, on either side of the gap where it belongs. With
    // durations 10, 20, 30 and the 20 growing to 25, lo and hi are 2 and c is 1, so it stays; at
    // 31 both are 3 and it moves.
    const bool stays = lo != hi ? (lo - 1 <= c && c < hi) : (c == lo || c == lo - 1);
    const int pageIndex = m_rows[c];
    if (stays) {
        m_pages[pageIndex] = page;
        emit dataChanged(index(c, 0), index(c, ColumnCount - 1),
                         {Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole});
        return;
    }
    beginMoveRows(QModelIndex(), c, c, QModelIndex(), lo);
    // beginMoveRows() takes the row to land in front of, counted before the move, but
    // QList::move() takes the final position. Moving row 1 in front of row 3 therefore ends at 2.
    m_rows.move(c, lo > c ? lo - 1 : lo);
    m_pages[pageIndex] = page;
    endMoveRows();
}

void VisitorNavigationTableModel::insertPage(const WebPage& page)
{
    // Both places are found before anything changes. With page numbers {0, 2} shown descending,
    // m_rows is {1, 0}; inserting page 1 gives n = 1 and r = 1, the entry 1 shifts to 2, and the
    // result is {2, 1, 0}.
    const int n =
        int(std::lower_bound(m_pages.cbegin(), m_pages.cend(), page, byNumber) - m_pages.cbegin());
    const int r = lowerBoundRow(page);
    beginInsertRows(QModelIndex(), r, r);
    m_pages.insert(n, page);
    for (int& entry : m_rows) {
        if (entry >= n)
            ++entry;
    }
    m_rows.insert(r, n);
    endInsertRows();
}

void VisitorNavigationTableModel::setHoverIndex(const QModelIndex& index)
{
    if (index == m_hoverIndex)
        return;
    // The new index is stored before the signals go out, so a view that asks for the font at once
    // gets the plain one for the old cell and the underlined one for the new.
    const QModelIndex old = m_hoverIndex;
    m_hoverIndex = index;
    if (old.isValid() && old.column() == UrlColumn)
        emit dataChanged(old, old, {Qt::FontRole});
    if (index.isValid() && index.column() == UrlColumn)
        emit dataChanged(index, index, {Qt::FontRole});
}

} // namespace visitor_navigations_view_impl
