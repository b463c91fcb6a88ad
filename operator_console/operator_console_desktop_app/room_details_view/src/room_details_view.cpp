/*
 * Creates the page's implementation, so that callers need only the abstract class.
 */
#include "room_details_view.h"

#include "impl/room_details_dialog_impl.h"

RoomDetailsView* RoomDetailsView::create(ViewContext* viewContext, int reserved, QWidget* parent)
{
    return new room_details_dialog::RoomDetailsDialogImpl(viewContext, reserved, parent);
}
