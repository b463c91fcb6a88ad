#pragma once

#include "mbutton/m_button.h"

class ViewContext;

namespace room_tab_pane_impl {

// The cross of a room tab, bound to the room's leave action: it shows, hides
// and enables itself as the action does.
class LeaveRoomButton : public MButton
{
    Q_OBJECT

public:
    LeaveRoomButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

} // namespace room_tab_pane_impl
