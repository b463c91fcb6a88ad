/*
 * Hides the concrete widget behind a factory, so callers need only EventListView.
 */
#include "event_list_view.h"

#include "impl/event_list_view_impl.h"

EventListView* EventListView::create(Profile* profile, Model* model, QWidget* parent)
{
    return new event_list_view_impl::EventListViewImpl(profile, model, parent);
}
