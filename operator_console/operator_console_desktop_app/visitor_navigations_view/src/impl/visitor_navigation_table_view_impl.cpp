/*
 * Wraps the navigation table in a widget that it fills without margins, and passes the visitor id
 * straight to the table's model, which does the loading and the updating.
 */
#include "impl/visitor_navigation_table_view_impl.h"

#include "impl/visitor_navigation_table.h"
#include "impl/visitor_navigation_table_model.h"

#include <QVBoxLayout>

namespace visitor_navigations_view_impl {

VisitorNavigationTableViewImpl::VisitorNavigationTableViewImpl(Profile* profile, Model* model,
                                                               QWidget* parent)
    : VisitorNavigationsView(parent)
    , m_table(new VisitorNavigationTable(profile, model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
}

void VisitorNavigationTableViewImpl::setVisitorId(qint64 visitorId)
{
    m_table->tableModel()->setVisitorId(visitorId);
}

} // namespace visitor_navigations_view_impl
