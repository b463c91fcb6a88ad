/*
 * Creates the implementation, so users of the interface needn't include its header.
 */
#include "central_widget.h"

#include "impl/central_widget_impl.h"

CentralWidget* CentralWidget::create(ViewContext* context, QWidget* parent)
{
    return new central_widget_impl::CentralWidgetImpl(context, parent);
}
