/*
 * Builds a row of four buttons and keeps them in step with the table's selection, the current room
 * and the profile. The call, mail and options buttons take their behaviour from shared actions,
 * while the invite button is bound to a room and an operator by number. Three update methods run
 * once in the constructor and again on signals, each time reading the present state afresh.
 */
#include "impl/tool_bar.h"

#include "impl/actions.h"
#include "impl/call_to_operator_action.h"
#include "impl/invite_operator_button.h"
#include "impl/mail_to_operator_action.h"
#include "impl/operator_list_view_config.h"
#include "impl/operator_table_view.h"
#include "impl/selected_operator.h"
#include "impl/tool_bar_context_menu.h"
#include "operator_list_view_icons.h"

#include "operator.h"
#include "profile.h"
#include "room.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>

namespace operator_list_view_impl {

ToolBar::ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView,
                 QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_actions(actions)
    , m_tableView(tableView)
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    m_callButton = new MButton(icons.call, this);
    m_callButton->setAction(actions->callToOperatorAction(), true);
    m_inviteButton = new InviteOperatorButton(viewContext, this);
    m_inviteButton->setIcon(icons.invite);
    m_mailButton = new MButton(icons.mailTo, this);
    m_mailButton->setAction(actions->mailToOperatorAction(), true);
    m_optionsButton = new MButton(icons.options, this);
    m_optionsButton->setAction(actions->optionsAction(), true);

    updateInviteButton();
    connect(viewContext, &ViewContext::currentRoomChanged, this, &ToolBar::updateInviteButton);
    // This connection and the next are to the models the view holds now: a later setModel() on the
    // view would leave the tool bar listening to the old ones.
    connect(tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ToolBar::updateInviteButton);
    // A reset can empty the selection without announcing it.
    connect(tableView->model(), &QAbstractItemModel::modelReset, this,
            &ToolBar::updateInviteButton);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).scaled(12));
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The cast gives the braced list a single element type, without which the loop does not
    // compile.
    for (MButton* button :
         {m_callButton, static_cast<MButton*>(m_inviteButton), m_mailButton, m_optionsButton})
        layout->addWidget(button);
    layout->addStretch(1);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &ToolBar::onCustomContextMenuRequested);

    connect(actions->callToOperatorAction(), &QAction::changed, this,
            &ToolBar::updateCallButtonIcon);
    updateCallButtonIcon();

    // Comes after all four buttons exist, since findChildren() sees only those already parented to
    // the tool bar.
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleLight::defaultStyle());

    updateVisibility();
    connect(viewContext->profile(), &Profile::profileUpdated, this, &ToolBar::updateVisibility);
}

// Compares the wanted pair with the one the button holds: with room 100 and operator 2 bound,
// picking operator 3 rebinds, while a reset that leaves operator 2 selected does nothing. No room
// or no selection counts as -1.
void ToolBar::updateInviteButton()
{
    const qint64 roomId = inviteRoomId(m_viewContext);
    const qint64 operatorNumber = selectedOperatorNumber(m_tableView);
    // Rebinding makes a new action: only when the target changed.
    if (m_inviteButton->action() && m_inviteButton->roomId() == roomId &&
        m_inviteButton->operatorNumber() == operatorNumber)
        return;
    m_inviteButton->setRoomAndOperator(roomId, operatorNumber);
}

// The switch icon stands for a private room that is not the current one: if that room is 7, being
// in room 5 gives switchToRoom and being in room 7 gives call. With no operator selected it is
// call too.
void ToolBar::updateCallButtonIcon()
{
    const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
    const Operator* anOperator = selectedOperator(m_tableView);
    const Room* room = anOperator ? privateRoomWith(m_viewContext->model(), *anOperator) : nullptr;
    const bool switches = room && room->roomId() != m_viewContext->currentRoomId();
    const SvgIcon& icon = switches ? icons.switchToRoom : icons.call;
    if (!(m_callButton->icon() == icon))
        m_callButton->setIcon(icon);
}

void ToolBar::updateVisibility()
{
    setVisible(OperatorListViewConfig::getFrom(m_viewContext->profile()).m_showToolBar);
}

void ToolBar::onCustomContextMenuRequested()
{
    (new ToolBarContextMenu(m_actions, m_viewContext->profile(), this))->popup();
}

} // namespace operator_list_view_impl
