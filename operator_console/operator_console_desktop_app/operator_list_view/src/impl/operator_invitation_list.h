#pragma once

#include <QMap>
#include <QTableView>

class ViewContext;

namespace operator_list_view_impl {

class InviteOperatorButton;
class OperatorInvitationListModel;

// The invitable operators with an invite button over each row's last cell.
// Every opening starts sorted by nick name with the same column widths.
class OperatorInvitationList : public QTableView
{
    Q_OBJECT

public:
    OperatorInvitationList(ViewContext* viewContext, qint64 roomId, QWidget* invitationWidget);

    QSize sizeHint() const override;

    // Places a button over every row's last cell and drops the buttons of
    // operators no longer listed.
    void updateInviteButtons();
    InviteOperatorButton* inviteButtonFor(qint64 operatorNumber);

    OperatorInvitationListModel* invitationModel() const { return m_model; }
    const QMap<qint64, InviteOperatorButton*>& inviteButtons() const { return m_inviteButtons; }

private:
    QWidget* m_invitationWidget;
    ViewContext* m_viewContext;
    qint64 m_roomId;
    OperatorInvitationListModel* m_model;
    QMap<qint64, InviteOperatorButton*> m_inviteButtons;
};

} // namespace operator_list_view_impl
