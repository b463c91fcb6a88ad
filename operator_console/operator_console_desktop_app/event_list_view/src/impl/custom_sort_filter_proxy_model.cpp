#include "impl/custom_sort_filter_proxy_model.h"

#include "impl/events_table_model.h"

namespace event_list_view_impl {

CustomSortFilterProxyModel::CustomSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{}

bool CustomSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The shown text would misorder events across a change of the clock or
    // of the time zone, and parsing it back costs far more.
    if (left.column() == EventsTableModel::DateAndTimeColumn &&
        right.column() == EventsTableModel::DateAndTimeColumn) {
        return left.data(EventsTableModel::SortRole).toLongLong() <
               right.data(EventsTableModel::SortRole).toLongLong();
    }
    return left.data(Qt::DisplayRole).toString() < right.data(Qt::DisplayRole).toString();
}

} // namespace event_list_view_impl

#include "moc_custom_sort_filter_proxy_model.cpp"
