/*
 * Creates the invitation window for one room. The public create() returns the implementation class
 * as its base type, and the constructor fills the window edge to edge with a single operator list
 * bound to that room.
 */
#include "impl/operator_invitation_widget_impl.h"

#include "impl/operator_invitation_list.h"
#include "operator_list_view_texts.h"

#include <QVBoxLayout>

OperatorInvitationWidget*
OperatorInvitationWidget::create(qlonglong roomId, ViewContext* viewContext, QWidget* parent)
{
    return new operator_list_view_impl::OperatorInvitationWidgetImpl(roomId, viewContext, parent);
}

namespace operator_list_view_impl {

OperatorInvitationWidgetImpl::OperatorInvitationWidgetImpl(qlonglong roomId,
                                                           ViewContext* viewContext,
                                                           QWidget* parent)
    : OperatorInvitationWidget(parent)
{
    setWindowTitle(OperatorListViewTexts::inviteOperatorToCurrentRoom());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The list becomes a child of this widget, so Qt deletes it together with the window.
    m_list = new OperatorInvitationList(viewContext, roomId, this);
    layout->addWidget(m_list);
}

} // namespace operator_list_view_impl
