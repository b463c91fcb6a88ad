/*
 * Creates the two forms of the navigation view behind their common base class, so that callers
 * need not include the implementation headers; the parent passed in goes on to the new widget.
 */
#include "visitor_navigations_view.h"

#include "impl/visitor_navigation_list_view_impl.h"
#include "impl/visitor_navigation_table_view_impl.h"

VisitorNavigationsView* VisitorNavigationsView::createListView(Model* model, QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationListViewImpl(model, parent);
}

VisitorNavigationsView* VisitorNavigationsView::createTableView(Profile* profile, Model* model,
                                                                QWidget* parent)
{
    return new visitor_navigations_view_impl::VisitorNavigationTableViewImpl(profile, model,
                                                                             parent);
}
