#pragma once

#include "message_box/m_message_box.h"

class MButton;
class ViewContext;

namespace room_tab_pane_impl {

// Asks before every chat of the operator is closed; monitored chats stay.
class LeaveAllRoomsConfirmationMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    explicit LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext);

    MButton* yesButton() const { return m_yesButton; }
    MButton* noButton() const { return m_noButton; }

private:
    ViewContext* m_viewContext;
    MButton* m_yesButton;
    MButton* m_noButton;
};

} // namespace room_tab_pane_impl
