#pragma once

#include "operator.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>

class Model;
class ModelEvent;
class Profile;
class QWidget;

namespace operator_list_view_impl {

// The company's operators as a flat table of six columns (status, nick name,
// full name, departments, e-mail address, rooms), sorted by one column. Every
// change of the operator pool or of the profile's settings rebuilds the rows
// as one model reset.
//
// The rows are copies: the pool deletes the records of removed operators
// before it announces the change, so a pointer into the pool could be read
// after it was freed by whoever looks at the rows in between.
class OperatorTableModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        StatusColumn = 0,
        NickNameColumn = 1,
        FullNameColumn = 2,
        DepartmentsColumn = 3,
        EmailAddressColumn = 4,
        RoomsColumn = 5,
        ColumnCount = 6,
    };

    // The view gives the DPI of the presence pictures and the palette of the
    // e-mail colour; it is the model's parent.
    OperatorTableModel(Profile* profile, Model* model, QWidget* view);
    ~OperatorTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // The row's operator, valid until the next rebuild; null with a critical
    // line for a row outside the table.
    const Operator* operatorAt(int row) const;
    // The first row listing that operator, or -1.
    int rowOf(qint64 operatorNumber) const;

    void updateSortedOperatorList();

private:
    void onModelEvent(const ModelEvent& event);
    QString sortKey(const Operator& anOperator) const;
    QVariant presenceImage(OperatorPresenceStatus status) const;

    QPointer<QWidget> m_view;
    Profile* m_profile;
    Model* m_model;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QList<Operator> m_sortedOperatorList;
};

} // namespace operator_list_view_impl
