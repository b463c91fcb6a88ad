#pragma once

#include <QSortFilterProxyModel>

namespace event_list_view_impl {

// Sorts times on the stored instant (to the second), texts as text. The sort
// is stable, so events of one second keep the list's order either way.
class CustomSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CustomSortFilterProxyModel(QObject* parent);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace event_list_view_impl
