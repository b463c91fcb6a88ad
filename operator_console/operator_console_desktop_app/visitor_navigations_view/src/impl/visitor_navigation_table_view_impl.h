#pragma once

#include "visitor_navigations_view.h"

namespace visitor_navigations_view_impl {

class VisitorNavigationTable;

// The visitor details window's form: the sortable table.
class VisitorNavigationTableViewImpl : public VisitorNavigationsView
{
public:
    VisitorNavigationTableViewImpl(Profile* profile, Model* model, QWidget* parent);

    void setVisitorId(qint64 visitorId) override;
    VisitorNavigationTable* table() const { return m_table; }

private:
    VisitorNavigationTable* m_table;
};

} // namespace visitor_navigations_view_impl
