/*
 * Creates the list widget and its options page from the classes in impl, so that callers need only
 * the public header, without naming a concrete class.
 */
#include "operator_list_view.h"

#include "impl/operator_list_view_config.h"
#include "impl/operator_list_view_impl.h"
#include "impl/operator_list_view_options_page.h"

OperatorListView* OperatorListView::create(ViewContext* viewContext, QWidget* parent)
{
    return new operator_list_view_impl::OperatorListViewImpl(viewContext, parent);
}

OptionsPage* OperatorListView::createOptionsPage(OptionsWidget* optionsWidget)
{
    operator_list_view_impl::registerOperatorListViewConfig();
    return new operator_list_view_impl::OperatorListViewOptionsPage(optionsWidget);
}
