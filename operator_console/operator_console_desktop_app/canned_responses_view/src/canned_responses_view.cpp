/*
 * Hands callers a CannedResponsesViewImpl as the abstract widget, so they need only the public
 * header.
 */
#include "canned_responses_view.h"

#include "impl/canned_responses_view_impl.h"

CannedResponsesView::CannedResponsesView(QWidget* parent)
    : QWidget(parent)
{}

CannedResponsesView* CannedResponsesView::create(ViewContext* viewContext, QWidget* parent)
{
    return new canned_responses_view_impl::CannedResponsesViewImpl(viewContext, parent);
}
