/*
 * Declares the event list widget, which holds one events table and hands it out through
 * tableView().
 */
#pragma once

#include "event_list_view.h"

namespace event_list_view_impl {

class EventsTableView;

class EventListViewImpl : public EventListView
{
    Q_OBJECT

public:
    EventListViewImpl(Profile* profile, Model* model, QWidget* parent);

    EventsTableView* tableView() const { return m_tableView; }

private:
    EventsTableView* m_tableView;
};

} // namespace event_list_view_impl
