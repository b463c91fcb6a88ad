#pragma once

#include "styled_table_view.h"

class Model;
class Profile;

namespace event_list_view_impl {

class CustomSortFilterProxyModel;
class EventsTableModel;

// The events table; its column layout is kept per profile and stored on
// every change.
class EventsTableView : public StyledTableView
{
    Q_OBJECT

public:
    EventsTableView(Profile* profile, Model* model, QWidget* parent);

    EventsTableModel* tableModel() const { return m_tableModel; }
    CustomSortFilterProxyModel* proxyModel() const { return m_proxyModel; }

    // The first-start width of the time column: the longest time text fits.
    int dateAndTimeColumnWidth() const;

private:
    void saveLayout();

    Profile* m_profile;
    EventsTableModel* m_tableModel;
    CustomSortFilterProxyModel* m_proxyModel;
};

} // namespace event_list_view_impl
