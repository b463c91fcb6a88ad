#pragma once

#include "message_box/m_message_box.h"

class MButton;
class ViewContext;

namespace room_actions_impl {

// Asks before the operator leaves a room; the room is looked up again at "Yes".
class LeaveRoomConfirmationMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext);

    MButton* yesButton() const { return m_yesButton; }
    MButton* noButton() const { return m_noButton; }

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    MButton* m_yesButton;
    MButton* m_noButton;
};

} // namespace room_actions_impl
