/*
 * The implementation behind OperatorInvitationWidget::create(): a window that holds one operator
 * list and gives access to it through list().
 */
#pragma once

#include "operator_invitation_widget.h"

namespace operator_list_view_impl {

class OperatorInvitationList;

class OperatorInvitationWidgetImpl : public OperatorInvitationWidget
{
    Q_OBJECT

public:
    OperatorInvitationWidgetImpl(qlonglong roomId, ViewContext* viewContext, QWidget* parent);

    OperatorInvitationList* list() const { return m_list; }

private:
    OperatorInvitationList* m_list;
};

} // namespace operator_list_view_impl
