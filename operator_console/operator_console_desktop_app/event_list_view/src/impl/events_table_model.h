#pragma once

#include "graphics/dpi_info.h"

#include <QAbstractTableModel>

class Model;
class ModelEvent;

namespace event_list_view_impl {

// The model's display events in the list's order, oldest first: the time
// (with the kind icon) and the text.
class EventsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        DateAndTimeColumn = 0,
        DetailsColumn = 1,
        ColumnCount = 2,
    };
    // Column 0: the event time in whole seconds since the epoch, which the
    // proxy sorts on.
    static constexpr int SortRole = Qt::UserRole + 1;

    EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Local time, English month names whatever the language.
    static QString timeText(qint64 utcMillis);

private:
    void onModelEvent(const ModelEvent& event);

    Model* m_model;
    DpiInfo m_dpiInfo;
};

} // namespace event_list_view_impl
