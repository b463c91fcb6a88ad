#pragma once

#include <QSortFilterProxyModel>

namespace visitor_list_view_impl {

class VisitorTableModel;

// Sorts the visitor table by its columns' own orders (addresses by number,
// times and durations by their values, icon-only columns by the visitor's own
// values) and, when the settings say so, keeps only visitors in a chat. Its
// source is always a VisitorTableModel.
class VisitorTableSortFilterModel : public QSortFilterProxyModel
{
public:
    explicit VisitorTableSortFilterModel(QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    VisitorTableModel* tableModel() const;
};

// IPv4 before IPv6, each by number, valid before invalid; a list is ordered
// by its first address.
bool ipAddressLessThan(const QString& left, const QString& right);

} // namespace visitor_list_view_impl
