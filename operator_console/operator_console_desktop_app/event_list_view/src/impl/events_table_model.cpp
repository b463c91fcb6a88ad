/*
 * Presents the model's display events as a table of two columns. No copy of the events is kept:
 * rowCount() and data() read the model's list on each call, and an update of that list is passed
 * on as a full reset. For one cell, data() gives the shown text, the tool tip, the sort key or the
 * kind icon, depending on the role.
 */
#include "impl/events_table_model.h"

#include "impl/display_events_table_icons.h"

#include "view_commons_texts.h"

#include "display_event_list.h"
#include "model.h"
#include "model_event.h"

#include "text/plain_tool_tip.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>

namespace event_list_view_impl {

EventsTableModel::EventsTableModel(Model* model, const DpiInfo& dpiInfo, QObject* parent)
    : QAbstractTableModel(parent)
    , m_model(model)
    , m_dpiInfo(dpiInfo)
{
    connect(model, &Model::modelEvent, this, &EventsTableModel::onModelEvent);
}

int EventsTableModel::rowCount(const QModelIndex&) const
{
    return int(m_model->displayEventList()->displayEvents().size());
}

int EventsTableModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QString EventsTableModel::timeText(qint64 utcMillis)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(utcMillis, Qt::UTC).toLocalTime(),
                                 QStringLiteral("hh:mm:ss, MMMM d, yyyy"));
}

QVariant EventsTableModel::data(const QModelIndex& index, int role) const
{
    const QList<DisplayEvent>& events = m_model->displayEventList()->displayEvents();
    // The row is checked against the list as it stands at this call. An index outside the table
    // gives an empty QVariant, as does a null event below.
    if (!index.isValid() || index.row() >= events.size() || index.column() >= ColumnCount)
        return {};
    const DisplayEvent& event = events[index.row()];
    if (event.isNull())
        return {};

    const bool timeColumn = index.column() == DateAndTimeColumn;
    switch (role) {
    case Qt::DisplayRole:
        return timeColumn ? timeText(event.createdUtcMillis()) : event.text();
    case Qt::ToolTipRole:
        // The text may hold a visitor's nickname, which must not act as markup.
        return plainToolTip(timeColumn ? timeText(event.createdUtcMillis()) : event.text());
    case SortRole:
        // Cutting to whole seconds makes events of one second equal for the sort: 1100 ms and 1400
        // ms both give 1.
        if (timeColumn)
            return QVariant::fromValue<qint64>(event.createdUtcMillis() / 1000);
        return {};
    case Qt::DecorationRole: {
        if (!timeColumn)
            return {};
        const DisplayEventsTableIcons& icons = DisplayEventsTableIcons::instance();
        const SvgIcon* icon = nullptr;
        if (event.type() == DisplayEventType::Warning)
            icon = &icons.warn;
        else if (event.type() == DisplayEventType::Info)
            icon = &icons.info;
        // A type other than the two above shows its time without an icon.
        if (!icon)
            return {};
        return icon->toImage(QSizeF(16, 16), m_dpiInfo, Qt::KeepAspectRatio);
    }
    default:
        return {};
    }
}

QVariant EventsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == DateAndTimeColumn)
            return ViewCommonsTexts::dateAndTime();
        if (section == DetailsColumn)
            return ViewCommonsTexts::details();
    }
    // Row headers and the other roles are left to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}

void EventsTableModel::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::DisplayEventListUpdated)
        return;
    // What changed in the list is not worked out. The reset makes the proxy and the view read all
    // rows again, at the price of the selection.
    beginResetModel();
    endResetModel();
}

} // namespace event_list_view_impl

#include "moc_events_table_model.cpp"
