/*
 * Orders and filters the rows of a VisitorTableModel on their way to the view. Comparisons read
 * the VisitorTableRow found behind each source index's internal pointer, so sorting mostly works
 * on values prepared beforehand; only icon-only cells go back to the Visitor itself. lessThan
 * chooses the order by the proxy's current sort column, and filterAcceptsRow reads the same
 * records to drop visitors outside a chat when the settings ask for it. The cast to
 * VisitorTableModel is unchecked, so no other kind of source may be attached.
 */
#include "impl/visitor_table_sort_filter_model.h"

#include "impl/visitor_table_model.h"

#include "model.h"
#include "visitor_pool.h"
#include "visitor_table_config.h"

#include <QDebug>
#include <QHostAddress>
#include <QStringList>

#include <array>

namespace visitor_list_view_impl {

namespace {

// Not in a chat first, then with other operators, then in my room.
int chatStatusRank(int chatStatus)
{
    // Indexed by chat status, so ascending order runs through the statuses 0, 3, 2, 1.
    static constexpr std::array<int, 4> ranks{0, 3, 2, 1};
    // A status outside 0 to 3 gets rank 0 instead of reading past the array.
    return chatStatus >= 0 && chatStatus < int(ranks.size()) ? ranks[size_t(chatStatus)] : 0;
}

QHostAddress firstAddress(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QHostAddress(parts.isEmpty() ? QString() : parts.first().trimmed());
}

// An index without a record yields one shared default row, so callers can use the reference
// without a null check.
const VisitorTableRow& rowRecord(const QModelIndex& index)
{
    static const VisitorTableRow emptyRow;
    const auto* row = static_cast<const VisitorTableRow*>(index.internalPointer());
    return row ? *row : emptyRow;
}

} // namespace

bool ipAddressLessThan(const QString& left, const QString& right)
{
    const QHostAddress a = firstAddress(left);
    const QHostAddress b = firstAddress(right);
    // With a null left address the answer is false whatever the right one is, so two invalid
    // addresses count as equal and the ordering stays strict, as sorting requires.
    if (a.isNull() || b.isNull())
        return !a.isNull();
    if (a.protocol() != b.protocol())
        return a.protocol() == QAbstractSocket::IPv4Protocol;
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
        return a.toIPv4Address() < b.toIPv4Address();
    if (a.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR x = a.toIPv6Address();
        const Q_IPV6ADDR y = b.toIPv6Address();
        // The bytes are in network order, most significant first, so the first difference decides
        // the numeric order.
        for (int i = 0; i < 16; ++i) {
            if (x[i] != y[i])
                return x[i] < y[i];
        }
    }
    return false;
}

VisitorTableSortFilterModel::VisitorTableSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{}

VisitorTableModel* VisitorTableSortFilterModel::tableModel() const
{
    return static_cast<VisitorTableModel*>(sourceModel());
}

bool VisitorTableSortFilterModel::filterAcceptsRow(int sourceRow,
                                                   const QModelIndex& sourceParent) const
{
    if (!tableModel()->config().m_showOnlyVisitorsInChat)
        return true;
    // The setting is read on each call, so a change of it shows only once the proxy filters again.
    return rowRecord(tableModel()->index(sourceRow, 0, sourceParent)).chatStatus != 0;
}

// Gives the ascending order only; the proxy swaps the roles for descending. Both indexes belong to
// the source model, which is why rowRecord can read them directly.
bool VisitorTableSortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int column = sortColumn();
    // The sort column is -1 while the proxy is unsorted. All rows then count as equal, and the
    // arrays below are not read out of range.
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount)
        return false;
    const VisitorTableRow& a = rowRecord(left);
    const VisitorTableRow& b = rowRecord(right);
    const QString& textA = a.texts[size_t(column)];
    const QString& textB = b.texts[size_t(column)];
    const auto textOrder = [this](const QString& x, const QString& y) {
        return x.compare(y, sortCaseSensitivity()) < 0;
    };
    switch (column) {
    case VisitorTableColumn::LocationColumn:
    case VisitorTableColumn::BrowserColumn:
    case VisitorTableColumn::OsColumn: {
        // One text is enough to compare as text, and a row without any then sorts first.
        if (!textA.isEmpty() || !textB.isEmpty())
            return textOrder(textA, textB);
        // Icons only: the visitors' own values.
        const auto value = [&](const QModelIndex& index, const VisitorTableRow& row) {
            // The row number here is the source model's, which is what visitorAt is asked with.
            const Visitor* visitor = tableModel()->visitorAt(index.row());
            if (!visitor) {
                const VisitorTableModel* model = tableModel();
                qCritical().noquote()
                    << QStringLiteral("\n\tSource model returned NULL visitor for row %1 of %2 "
                                      "(sort model row %3 of %4)\n\tIs visitor (id=%5) in "
                                      "Model: %6")
                           .arg(QString::number(index.row()), QString::number(model->rowCount()),
                                QString::number(mapFromSource(index).row()),
                                QString::number(rowCount()), QString::number(row.visitorId),
                                model->model()->visitorPool()->containsVisitor(row.visitorId)
                                    ? QStringLiteral("1")
                                    : QStringLiteral("0"));
                // After logging, an empty visitor stands in, so that the comparison still has a
                // value to return.
                static const Visitor nullVisitor;
                visitor = &nullVisitor;
            }
            if (column == VisitorTableColumn::LocationColumn)
                return visitor->geoLocationInfo().countryCode();
            if (column == VisitorTableColumn::BrowserColumn)
                return visitor->userAgentDisplayInfo().browserDisplayText();
            return visitor->userAgentDisplayInfo().osDisplayText();
        };
        return textOrder(value(left, a), value(right, b));
    }
    case VisitorTableColumn::IpAddressColumn:
        return ipAddressLessThan(textA, textB);
    case VisitorTableColumn::ChatStatusColumn:
        return chatStatusRank(a.chatStatus) < chatStatusRank(b.chatStatus);
    case VisitorTableColumn::HitsColumn:
        // Comparing lengths first puts plain digits in numeric order: "9" comes before "10", while
        // "12" and "15" have equal length and compare as text.
        if (textA.size() != textB.size())
            return textA.size() < textB.size();
        return textOrder(textA, textB);
    // Their texts do not sort: "9:05" would follow "10:00", "100:00:00" precede "99:00:00".
    case VisitorTableColumn::LocalTimeColumn:
        return a.localSecondOfDay < b.localSecondOfDay;
    case VisitorTableColumn::DurationColumn:
        return a.durationMillis < b.durationMillis;
    default:
        return textOrder(textA, textB);
    }
}

} // namespace visitor_list_view_impl
