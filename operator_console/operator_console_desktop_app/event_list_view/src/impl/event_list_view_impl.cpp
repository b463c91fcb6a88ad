/*
 * Fills the event list widget with the events table alone, in a layout without margins or spacing,
 * so that the table takes the whole area.
 */
#include "impl/event_list_view_impl.h"

#include "impl/events_table_view.h"

#include <QVBoxLayout>

namespace event_list_view_impl {

EventListViewImpl::EventListViewImpl(Profile* profile, Model* model, QWidget* parent)
    : EventListView(parent)
    , m_tableView(new EventsTableView(profile, model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tableView);
}

} // namespace event_list_view_impl

#include "moc_event_list_view_impl.cpp"
