/*
 * Creates the concrete Visitors page and its options page, so that callers can do without the impl
 * headers.
 */
#include "visitor_list_view.h"

#include "impl/visitor_list_options_page.h"
#include "impl/visitor_list_view_impl.h"

VisitorListView* VisitorListView::create(ViewContext* viewContext, QWidget* parent)
{
    return new visitor_list_view_impl::VisitorListViewImpl(viewContext, parent);
}

OptionsPage* VisitorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    return new visitor_list_view_impl::VisitorListOptionsPage(optionsWidget);
}
