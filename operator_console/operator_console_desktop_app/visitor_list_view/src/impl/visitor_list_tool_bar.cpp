/*
 * Shows a row of buttons that trigger the list's shared actions, so a click does the same as the
 * menu entry. updateButtons() works out which buttons can be used and whether the bar is shown at
 * all, and runs again after changes of the current row, the table's data, the model or the
 * profile. Freezing takes a round trip: the click triggers an action, and the button's check state
 * and text are set when the table's signal arrives.
 */
#include "impl/visitor_list_tool_bar.h"

#include "impl/go_to_chat_action.h"
#include "impl/tool_bar_context_menu.h"
#include "impl/visitor_list_actions.h"
#include "impl/visitor_list_view_icons.h"
#include "impl/visitor_list_view_texts.h"
#include "impl/visitor_table_view.h"

#include "model.h"
#include "model_event.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_commons_texts.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_table_config.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"
#include "palette/m_palette.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>

namespace visitor_list_view_impl {

// The buttons are created in the initialiser list. That works because the QWidget base is complete
// by then and can be their parent, but addButton() must not rely on members that are initialised
// later.
ToolBar::ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions,
                 QWidget* parent)
    : QWidget(parent)
    , m_tableView(tableView)
    , m_actions(actions)
    , m_viewContext(viewContext)
    , m_generalInfoButton(addButton(VisitorListViewTexts::generalInfo(),
                                    VisitorListViewTexts::visitorGeneralInfo()))
    , m_navigationsButton(
          addButton(VisitorListViewTexts::navigations(), VisitorListViewTexts::navigations()))
    , m_goToChatButton(
          addButton(VisitorListViewTexts::goToChat(), VisitorListViewTexts::goToChat()))
    , m_proactiveChatButton(addButton(VisitorListViewTexts::proactiveChat(),
                                      VisitorListViewTexts::proactiveChatInvitation()))
    , m_findButton(addButton(VisitorListViewTexts::find(), VisitorListViewTexts::find()))
    , m_optionsButton(addButton(ViewCommonsTexts::options(), ViewCommonsTexts::options()))
    , m_freezeButton(
          addButton(VisitorListViewTexts::freezeTheList(), VisitorListViewTexts::freezeTheList()))
{
    const Icons& icons = Icons::instance();
    m_generalInfoButton->setIcon(icons.generalInfo());
    m_navigationsButton->setIcon(icons.navigations());
    m_goToChatButton->setIcon(icons.goToChat());
    m_proactiveChatButton->setIcon(icons.proactiveChat());
    m_findButton->setIcon(Glyphs::search());
    m_optionsButton->setIcon(Glyphs::settings());
    m_freezeButton->setIcon(icons.freezeList());
    // Being checkable makes the clicked signal carry the new state, from which onFreezeClicked()
    // chooses its action.
    m_freezeButton->setCheckable(true);

    auto* layout = new QHBoxLayout(this);
    // Makes the layout's minimum size that of the bar, so the buttons cannot be squeezed below it.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(1, 1, 1, 2);
    layout->setSpacing(DpiInfo(this).scaled(12));
    for (MButton* button : {m_generalInfoButton, m_navigationsButton, m_goToChatButton,
                            m_proactiveChatButton, m_findButton, m_freezeButton, m_optionsButton})
        layout->addWidget(button);
    layout->addStretch(1);

    connect(m_generalInfoButton, &MButton::clicked, actions->generalInfoAction(),
            &QAction::trigger);
    connect(m_navigationsButton, &MButton::clicked, actions->navigationsAction(),
            &QAction::trigger);
    connect(m_goToChatButton, &MButton::clicked, actions->goToChatAction(), &QAction::trigger);
    connect(m_proactiveChatButton, &MButton::clicked, actions->proactiveChatAction(),
            &QAction::trigger);
    connect(m_findButton, &MButton::clicked, actions->findAction(), &QAction::trigger);
    connect(m_optionsButton, &MButton::clicked, actions->optionsAction(), &QAction::trigger);
    connect(m_freezeButton, &MButton::clicked, this, &ToolBar::onFreezeClicked);

    connect(viewContext->model(), &Model::modelEvent, this, &ToolBar::onModelEvent);
    // The row is enough here, because the buttons depend on the visitor and not on the cell within
    // the row.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ToolBar::updateButtons);
    connect(tableView->model(), &QAbstractItemModel::dataChanged, this, &ToolBar::updateButtons);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &ToolBar::onProfileUpdated);
    connect(tableView, &VisitorTableView::signalFreezeUnfreezeVisitorList, this,
            &ToolBar::onFreezeUnfreezeVisitorList);
    // Sets the first button states and applies the stored choice of whether the bar is shown.
    updateButtons();

    // One pass over the children, so that a button added above gets the style without a line of
    // its own.
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleLight::defaultStyle());
}

MButton* ToolBar::addButton(const QString& text, const QString& toolTip)
{
    auto* button = new MButton(text, this);
    button->setToolTip(toolTip);
    return button;
}

void ToolBar::updateButtons()
{
    const Visitor* visitor = m_tableView->currentVisitor();
    m_generalInfoButton->setEnabled(visitor);
    m_navigationsButton->setEnabled(visitor);
    // The room pointer serves as a bool: null, for no current visitor or one without a room,
    // disables the button. The action itself keeps its last state when there is no current
    // visitor.
    m_goToChatButton->setEnabled(GoToChatAction::roomOfCurrentVisitor(m_viewContext, m_tableView));
    const bool invitable =
        visitor && m_viewContext->model()->isVisitorInvitable(visitor->visitorId());
    m_proactiveChatButton->setEnabled(invitable);
    // The button triggers the action, and a disabled action ignores it.
    m_actions->proactiveChatAction()->setEnabled(invitable);

    const bool shown = VisitorTableConfig::getFrom(m_viewContext->profile()).m_showToolBar;
    // isHidden() tells the bar's own state, while isVisible() would also be false under a hidden
    // parent. A hidden bar that should show (true == true) and a shown one that should not (false
    // == false) are switched; otherwise nothing is done.
    if (isHidden() == shown)
        setVisible(shown);
}

void ToolBar::onModelEvent(const ModelEvent& event)
{
    // Whether a visitor can be invited is the model's answer and may change while the current row
    // stays the same, so the table's signals alone are not enough.
    if (event.type() == ModelEventType::RoomProactivePendingChanged ||
        event.type() == ModelEventType::VisitorPoolUpdated)
        updateButtons();
}

void ToolBar::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Compares just the visitor table's settings, so other profile changes are passed over. Hiding
    // the bar from its context menu takes effect through here.
    if (!VisitorTableConfig::getFrom(event.oldConfigSections())
             .equals(VisitorTableConfig::getFrom(event.newConfigSections())))
        updateButtons();
}

// The flag is the state after the click: pressing the button in gives true and freezes, releasing
// it unfreezes.
void ToolBar::onFreezeClicked(bool checked)
{
    (checked ? m_actions->freezeAction() : m_actions->unfreezeAction())->trigger();
}

void ToolBar::onFreezeUnfreezeVisitorList(bool isFreeze)
{
    // Keeps the button in step when the list is frozen from the context menu. In Qt, setChecked()
    // does not emit clicked, so this does not trigger the action again.
    m_freezeButton->setChecked(isFreeze);
    // The text names what the next click does, not the present state.
    m_freezeButton->setText(isFreeze ? VisitorListViewTexts::unfreezeTheList()
                                     : VisitorListViewTexts::freezeTheList());
}

void ToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // An accepted event is not passed on to the parent widget.
    event->accept();
    (new ToolBarContextMenu(m_viewContext, this))->popup();
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The palette is asked for at each painting, so no colour has to be kept up to date.
    ImageUtil::drawFrameSides(MPalette::forObject(this)->faintSeparator(), Qt::BottomEdge,
                              &painter);
}

} // namespace visitor_list_view_impl

#include "moc_visitor_list_tool_bar.cpp"
