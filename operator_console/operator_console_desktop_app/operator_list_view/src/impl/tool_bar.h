#pragma once

#include <QWidget>

class MButton;
class ViewContext;

namespace operator_list_view_impl {

class Actions;
class InviteOperatorButton;
class OperatorTableView;

// The buttons above the operator table: call, invite, mail and options, for
// the selected operator. Shown while the profile's settings say so.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView,
            QWidget* parent);

    MButton* callButton() const { return m_callButton; }
    InviteOperatorButton* inviteButton() const { return m_inviteButton; }
    MButton* mailButton() const { return m_mailButton; }
    MButton* optionsButton() const { return m_optionsButton; }

private:
    void updateInviteButton();
    void updateCallButtonIcon();
    void updateVisibility();
    void onCustomContextMenuRequested();

    ViewContext* m_viewContext;
    Actions* m_actions;
    OperatorTableView* m_tableView;
    MButton* m_callButton;
    InviteOperatorButton* m_inviteButton;
    MButton* m_mailButton;
    MButton* m_optionsButton;
};

} // namespace operator_list_view_impl
