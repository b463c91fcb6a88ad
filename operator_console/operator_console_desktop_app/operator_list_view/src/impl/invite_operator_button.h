#pragma once

#include "mbutton/m_button.h"

class ViewContext;

namespace operator_list_view_impl {

// A button bound to the room's invite action for one operator: the action
// decides whether it is enabled and sends the invitation.
class InviteOperatorButton : public MButton
{
    Q_OBJECT

public:
    InviteOperatorButton(ViewContext* viewContext, QWidget* parent);

    void setRoomAndOperator(qint64 roomId, qint64 operatorNumber);

    qint64 roomId() const { return m_roomId; }
    qint64 operatorNumber() const { return m_operatorNumber; }

private:
    ViewContext* m_viewContext;
    qint64 m_roomId = -1;
    qint64 m_operatorNumber = -1;
};

} // namespace operator_list_view_impl
