#pragma once

#include "operator.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

class ModelEvent;
class ViewContext;
class QWidget;

namespace operator_list_view_impl {

// The operators who can be invited now (not oneself, not Offline, with a
// session), in five columns and a sixth for the invite buttons. Copies of the
// pool's records, for the same reason as the operator table's.
class OperatorInvitationListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        StatusColumn = 0,
        NickNameColumn = 1,
        FullNameColumn = 2,
        DepartmentsColumn = 3,
        RoomsColumn = 4,
        ButtonColumn = 5,
        ColumnCount = 6,
    };

    // The list gives the font and DPI of the presence pictures; it is the parent.
    OperatorInvitationListModel(ViewContext* viewContext, QWidget* list);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The button column and columns outside the table do not sort.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void updateOperatorList();
    bool isInvitable(const Operator& anOperator) const;
    // Null for a row outside the list.
    const Operator* operatorAt(int row) const;

private:
    void onModelEvent(const ModelEvent& event);
    void sortOperators();
    QVariant presenceImage(OperatorPresenceStatus status) const;

    ViewContext* m_viewContext;
    QPointer<QWidget> m_list;
    QList<Operator> m_operators;
    int m_sortColumn = NickNameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace operator_list_view_impl
