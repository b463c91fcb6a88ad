/*
 * Serves a flat, sortable snapshot of the operators who can be invited. updateOperatorList()
 * copies them from the operator pool inside a model reset, at construction and on an
 * OperatorPoolUpdated event, and sortOperators() applies the current sort column and order. sort()
 * reorders the same copies as a layout change and carries persistent indexes along, so that a
 * selection survives it. A row number is a place in m_operators and holds only until the next
 * reset or sort.
 */
#include "impl/operator_invitation_list_model.h"

#include "operator_list_view_icons.h"
#include "operator_list_view_texts.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "text/plain_tool_tip.h"

#include "model.h"
#include "model_event.h"
#include "model_event_type.h"
#include "operator_pool.h"
#include "view_context.h"

#include <QDebug>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace operator_list_view_impl {

namespace {

// Order of the status column: Online, then Away, then whatever else.
int presenceRank(OperatorPresenceStatus status)
{
    switch (status.value()) {
    case OperatorPresenceStatus::Online:
        return 0;
    case OperatorPresenceStatus::Away:
        return 1;
    default:
        return 2;
    }
}

// Compares character codes, so upper case comes first: "Zoe" sorts before "anna". Equal names are
// not less in either direction, as std::sort requires.
bool byNickName(const Operator& a, const Operator& b)
{
    return a.nickName() < b.nickName();
}

// Compares by `compare` (negative, zero, positive), ties by nick name.
bool byTextThenNickName(int compare, const Operator& a, const Operator& b)
{
    return compare != 0 ? compare < 0 : byNickName(a, b);
}

} // namespace

// The list is both the QObject parent and the widget whose font and scale decide the size of the
// presence icons.
OperatorInvitationListModel::OperatorInvitationListModel(ViewContext* viewContext, QWidget* list)
    : QAbstractItemModel(list)
    , m_viewContext(viewContext)
    , m_list(list)
{
    connect(m_viewContext->model(), &Model::modelEvent, this,
            &OperatorInvitationListModel::onModelEvent);
    updateOperatorList();
}

// A flat table: a cell has no children, or views would see an endless tree.
int OperatorInvitationListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_operators.size());
}

int OperatorInvitationListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QModelIndex OperatorInvitationListModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks against rowCount() and columnCount(), so a valid parent is turned away as well as a
    // row or column out of range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex OperatorInvitationListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant OperatorInvitationListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which operatorAt() gives null, so it ends in the log
    // message and an empty value.
    const Operator* anOperator = operatorAt(index.row());
    if (!anOperator) {
        qCritical() << "index.row() is out of range";
        return QVariant();
    }
    switch (role) {
    case Qt::ToolTipRole: {
        // Names from the server show as they are.
        const QVariant text = data(index, Qt::DisplayRole);
        // A value that is not a string, such as the empty one of the button column, is passed on
        // unchanged.
        if (text.typeId() != QMetaType::QString)
            return text;
        return plainToolTip(text.toString());
    }
    case Qt::DisplayRole:
        switch (index.column()) {
        case StatusColumn:
            return anOperator->presenceStatus().displayName();
        case NickNameColumn:
            return anOperator->nickName();
        case FullNameColumn:
            return anOperator->fullName();
        case DepartmentsColumn:
            // Departments separated by a line break tag show on one line, as in "Sales, Support".
            // The replacement works on a copy, so sorting still compares the raw text.
            return QString(anOperator->departments())
                .replace(QLatin1String("<br>"), QLatin1String(", "));
        case RoomsColumn:
            return anOperator->roomsCount();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == StatusColumn)
            return presenceImage(anOperator->presenceStatus());
        return QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == RoomsColumn)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant OperatorInvitationListModel::headerData(int section, Qt::Orientation orientation,
                                                 int role) const
{
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case StatusColumn:
        return OperatorListViewTexts::status();
    case NickNameColumn:
        return OperatorListViewTexts::nickName();
    case FullNameColumn:
        return OperatorListViewTexts::fullName();
    case DepartmentsColumn:
        return OperatorListViewTexts::departments();
    case RoomsColumn:
        return OperatorListViewTexts::rooms();
    // The buttons need no title; this case keeps their column out of the error message below.
    case ButtonColumn:
        return QVariant();
    default:
        qCritical() << "Unexpected table column index" << section;
        return QVariant();
    }
}

void OperatorInvitationListModel::sort(int column, Qt::SortOrder order)
{
    // The button column holds nothing to compare, so asking to sort by it leaves the order as it
    // was.
    if (column < 0 || column >= ButtonColumn)
        return;
    // Must go out before the persistent indexes are read and the rows move, so that views can save
    // their own state first.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection follows its operator, not its row.
    const QModelIndexList before = persistentIndexList();
    QList<qint64> operatorNumbers;
    operatorNumbers.reserve(before.size());
    for (const QModelIndex& index : before)
        operatorNumbers.append(m_operators.at(index.row()).operatorNumber());
    m_sortColumn = column;
    m_sortOrder = order;
    sortOperators();
    // Leads from an operator number to its new row. If operator 17 was selected in row 2 and is
    // now in row 0, its index (2, 1) becomes (0, 1). This relies on the numbers being unique.
    QHash<qint64, int> rowOf;
    for (int row = 0; row < m_operators.size(); ++row)
        rowOf.insert(m_operators.at(row).operatorNumber(), row);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i)
        after.append(createIndex(rowOf.value(operatorNumbers.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void OperatorInvitationListModel::updateOperatorList()
{
    // A full reset, since operators may come, go or change together. Persistent indexes do not
    // survive it, and the sort runs inside it, so views see only the finished order.
    beginResetModel();
    m_operators.clear();
    for (const Operator* anOperator : m_viewContext->model()->operatorPool()->operators()) {
        if (isInvitable(*anOperator))
            m_operators.append(*anOperator);
    }
    sortOperators();
    endResetModel();
}

// Leaves out operators with session id -1, one's own session and those who are Offline.
bool OperatorInvitationListModel::isInvitable(const Operator& anOperator) const
{
    return anOperator.sessionId() != -1 &&
           anOperator.sessionId() != m_viewContext->model()->myOperatorSessionId() &&
           anOperator.presenceStatus() != OperatorPresenceStatus::Offline;
}

const Operator* OperatorInvitationListModel::operatorAt(int row) const
{
    if (row < 0 || row >= m_operators.size())
        return nullptr;
    // Points into m_operators, so it must not be kept past the next sort or reset.
    return &m_operators.at(row);
}

void OperatorInvitationListModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::OperatorPoolUpdated)
        updateOperatorList();
}

void OperatorInvitationListModel::sortOperators()
{
    std::function<bool(const Operator&, const Operator&)> less;
    switch (m_sortColumn) {
    case StatusColumn:
        less = [](const Operator& a, const Operator& b) {
            const int rankA = presenceRank(a.presenceStatus());
            const int rankB = presenceRank(b.presenceStatus());
            return rankA != rankB ? rankA < rankB : byNickName(a, b);
        };
        break;
    case FullNameColumn:
        less = [](const Operator& a, const Operator& b) {
            return byTextThenNickName(
                QString::compare(a.fullName(), b.fullName(), Qt::CaseSensitive), a, b);
        };
        break;
    case DepartmentsColumn:
        less = [](const Operator& a, const Operator& b) {
            return byTextThenNickName(
                QString::compare(a.departments(), b.departments(), Qt::CaseSensitive), a, b);
        };
        break;
    case RoomsColumn:
        less = [](const Operator& a, const Operator& b) { return a.roomsCount() < b.roomsCount(); };
        break;
    default:
        less = byNickName;
        break;
    }
    std::sort(m_operators.begin(), m_operators.end(), less);
    // Reversing the whole list turns ties round too: by status, Ann and Bob Online with Cid Away
    // give Ann, Bob, Cid ascending and Cid, Bob, Ann descending.
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_operators.begin(), m_operators.end());
}

QVariant OperatorInvitationListModel::presenceImage(OperatorPresenceStatus status) const
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    // A status other than Online or Offline keeps this icon.
    const SvgIcon* icon = &icons.presenceAway;
    if (status == OperatorPresenceStatus::Online)
        icon = &icons.presenceOnline;
    else if (status == OperatorPresenceStatus::Offline)
        icon = &icons.presenceOffline;
    if (!m_list)
        return QVariant();
    // A fractional scale gets its own device pixels, not a stretched 1x picture.
    const qreal side = QFontMetrics(m_list->font()).ascent();
    // The square's side is the ascent of the list's font, so the icon grows and shrinks with the
    // text beside it.
    return icon->toImage(QSizeF(side, side), DpiInfo(m_list.data()), Qt::KeepAspectRatio);
}

} // namespace operator_list_view_impl
