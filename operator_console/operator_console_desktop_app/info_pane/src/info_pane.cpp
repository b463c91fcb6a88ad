/*
 * Creates the concrete pane, so callers need only the abstract class.
 */
#include "info_pane.h"

#include "impl/info_pane_impl.h"

InfoPane* InfoPane::create(ViewContext* viewContext, QWidget* parent, int index)
{
    return new info_pane_impl::InfoPaneImpl(viewContext, parent, index);
}
