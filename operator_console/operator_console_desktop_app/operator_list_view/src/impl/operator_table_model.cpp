/*
 * Supplies the operator table with sorted copies of the pool's records. Pool updates, profile
 * updates and sort requests all lead to updateSortedOperatorList(), which filters the operators,
 * orders them by a text key and replaces the rows inside one model reset. The reading methods work
 * only on that list, so a row number means the same operator only until the next rebuild.
 */
#include "impl/operator_table_model.h"

#include "impl/operator_list_view_config.h"
#include "operator_list_view_icons.h"
#include "operator_list_view_texts.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"
#include "text/plain_tool_tip.h"

#include "model.h"
#include "model_event.h"
#include "operator_pool.h"
#include "profile.h"

#include <QDebug>
#include <QImage>
#include <QMultiMap>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <utility>

namespace operator_list_view_impl {

namespace {

const QString departmentSeparator = QStringLiteral("<br>");

// Ascending order lists Online first, then Away, then Offline, whatever the translated names are;
// a value outside these three sorts last.
QString presenceSortKey(OperatorPresenceStatus status)
{
    switch (status.value()) {
    case OperatorPresenceStatus::Online:
        return QStringLiteral("0");
    case OperatorPresenceStatus::Away:
        return QStringLiteral("1");
    case OperatorPresenceStatus::Offline:
        return QStringLiteral("2");
    }
    return QStringLiteral("3");
}

// Equal-width decimal text of the count shifted to be non-negative, so text
// order is number order (9 before 10).
QString roomsSortKey(int roomsCount)
{
    // Widening to 64 bits before the subtraction avoids int overflow. A count of 9 becomes
    // 2147483657 and 10 becomes 2147483658; the largest possible result, 4294967295, also has ten
    // digits, so the width of 10 is enough for every int.
    return QStringLiteral("%1").arg(qint64(roomsCount) - qint64(INT_MIN), 10, 10, QLatin1Char('0'));
}

// The column's text; an invalid value for a column the table does not have.
QVariant displayText(const Operator& anOperator, int column)
{
    switch (column) {
    case OperatorTableModel::StatusColumn:
        return anOperator.presenceStatus().displayName();
    case OperatorTableModel::NickNameColumn:
        return anOperator.nickName();
    case OperatorTableModel::FullNameColumn:
        return anOperator.fullName();
    case OperatorTableModel::DepartmentsColumn: {
        // Works on a local copy, so the record keeps its tags: "Sales<br>Support" is shown as
        // "Sales, Support".
        QString departments = anOperator.departments();
        return departments.replace(departmentSeparator, QStringLiteral(", "));
    }
    case OperatorTableModel::EmailAddressColumn:
        return anOperator.email();
    case OperatorTableModel::RoomsColumn:
        return anOperator.roomsCount();
    }
    return QVariant();
}

QVariant toolTip(const QVariant& text)
{
    // The rooms count is an int and an unknown column gives an invalid value; both pass through
    // unchanged, and only strings go to plainToolTip().
    if (text.typeId() != QMetaType::QString)
        return text;
    return plainToolTip(text.toString());
}

} // namespace

OperatorTableModel::OperatorTableModel(Profile* profile, Model* model, QWidget* view)
    : QAbstractItemModel(view)
    , m_view(view)
    , m_profile(profile)
    , m_model(model)
{
    connect(m_model, &Model::modelEvent, this, &OperatorTableModel::onModelEvent);
    // Any profile update rebuilds the rows, because the setting that hides Offline operators is
    // kept there; no check is made whether it changed.
    connect(m_profile, &Profile::profileUpdated, this,
            &OperatorTableModel::updateSortedOperatorList);
    // Fills the table at once instead of waiting for the first event, sorted by status ascending
    // until sort() is called.
    updateSortedOperatorList();
}

OperatorTableModel::~OperatorTableModel() = default;

int OperatorTableModel::rowCount(const QModelIndex&) const
{
    return int(m_sortedOperatorList.size());
}

int OperatorTableModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QModelIndex OperatorTableModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column);
}

QModelIndex OperatorTableModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant OperatorTableModel::data(const QModelIndex& index, int role) const
{
    // index() builds indexes without a range check, so the row is checked here before the list is
    // read. A bad column needs no check, as the switch in displayText() gives an invalid value for
    // it.
    if (index.row() < 0 || index.row() >= m_sortedOperatorList.size()) {
        qCritical().noquote() << "index.row() is out of range";
        return QVariant();
    }
    const Operator& anOperator = m_sortedOperatorList.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(anOperator, index.column());
    case Qt::ToolTipRole:
        return toolTip(displayText(anOperator, index.column()));
    case Qt::DecorationRole:
        if (index.column() == StatusColumn)
            return presenceImage(anOperator.presenceStatus());
        return QVariant();
    case Qt::TextAlignmentRole:
        // Combining the flags gives a Qt::Alignment; the cast stores a plain int in the variant.
        if (index.column() == RoomsColumn)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant();
    case Qt::ForegroundRole:
        // The link colour goes with the hand cursor that OperatorTableView shows over an address.
        if (index.column() == EmailAddressColumn)
            return MPalette::forObject(m_view)->link();
        return QVariant();
    }
    return QVariant();
}

QVariant OperatorTableModel::presenceImage(OperatorPresenceStatus status) const
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    const SvgIcon* icon = nullptr;
    switch (status.value()) {
    case OperatorPresenceStatus::Online:
        icon = &icons.presenceOnline;
        break;
    case OperatorPresenceStatus::Away:
        icon = &icons.presenceAway;
        break;
    case OperatorPresenceStatus::Offline:
        icon = &icons.presenceOffline;
        break;
    }
    // Still null when the status is none of the three cases; the cell then has no picture, while
    // its text comes from the display role as usual.
    if (!icon) {
        qCritical().noquote() << "Unexpected PresenceStatus" << status.displayName();
        return QVariant();
    }
    // The QPointer turns null once the widget is destroyed, and the default DPI is used then.
    const DpiInfo dpiInfo = m_view ? DpiInfo(m_view.data()) : DpiInfo();
    return icon->toImage(QSizeF(16, 16), dpiInfo, Qt::KeepAspectRatio);
}

QVariant OperatorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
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
    case EmailAddressColumn:
        return OperatorListViewTexts::emailAddress();
    case RoomsColumn:
        return OperatorListViewTexts::rooms();
    }
    qCritical().noquote() << "Unexpected operators table column index" << section;
    return QAbstractItemModel::headerData(section, orientation, role);
}

void OperatorTableModel::sort(int column, Qt::SortOrder order)
{
    // The column is stored unchecked. For one outside the table, sortKey() logs a critical line
    // for each operator and falls back to the status name.
    m_sortColumn = column;
    m_sortOrder = order;
    updateSortedOperatorList();
}

const Operator* OperatorTableModel::operatorAt(int row) const
{
    if (row < 0 || row >= m_sortedOperatorList.size()) {
        qCritical().noquote() << "row is out of range";
        return nullptr;
    }
    return &m_sortedOperatorList.at(row);
}

int OperatorTableModel::rowOf(qint64 operatorNumber) const
{
    // A linear search, because the rows are ordered by the sort key and not by operator number.
    for (int row = 0; row < m_sortedOperatorList.size(); ++row) {
        if (m_sortedOperatorList.at(row).operatorNumber() == operatorNumber)
            return row;
    }
    return -1;
}

// The keys are compared with QString's operator<, which goes by character code and not by locale:
// "Zoe" comes before "adam". That is why status and room count need text made for sorting.
QString OperatorTableModel::sortKey(const Operator& anOperator) const
{
    switch (m_sortColumn) {
    case StatusColumn:
        return presenceSortKey(anOperator.presenceStatus());
    case NickNameColumn:
        return anOperator.nickName();
    case FullNameColumn:
        return anOperator.fullName();
    case DepartmentsColumn:
        return anOperator.departments();
    case EmailAddressColumn:
        return anOperator.email();
    case RoomsColumn:
        return roomsSortKey(anOperator.roomsCount());
    }
    qCritical().noquote() << QStringLiteral("Unexpected m_sortColumn=%1").arg(m_sortColumn);
    return anOperator.presenceStatus().displayName();
}

void OperatorTableModel::updateSortedOperatorList()
{
    const bool hideOffline = OperatorListViewConfig::getFrom(m_profile).m_hideOfflineOperators;
    // Announced while the old rows are still in place, so the view can look up its selected
    // operator in them.
    beginResetModel();
    // insert() puts a value before those already under an equal key: operators
    // with equal keys come out in the reverse of the pool's order.
    QMultiMap<QString, const Operator*> sorted;
    // The pool's pointers are used only within this call; what stays in the model are the copies
    // made below.
    for (const Operator* anOperator : m_model->operatorPool()->operators()) {
        if (hideOffline && anOperator->presenceStatus() == OperatorPresenceStatus::Offline)
            continue;
        sorted.insert(sortKey(*anOperator), anOperator);
    }
    QList<Operator> rows;
    rows.reserve(sorted.size());
    // The map iterates in ascending key order, so appending gives sorted rows.
    for (const Operator* anOperator : std::as_const(sorted))
        rows.append(*anOperator);
    // Reversing the whole list also turns equal keys around. If the pool holds A then B under one
    // key, ascending order shows B, A and descending order A, B.
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(rows.begin(), rows.end());
    // The new rows must be in place before endResetModel(), whose signal makes the view search
    // them for the operator to select again.
    m_sortedOperatorList = std::move(rows);
    endResetModel();
}

void OperatorTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::OperatorPoolUpdated)
        updateSortedOperatorList();
}

} // namespace operator_list_view_impl
