/*
 * Offers hiding the tool bar and opening the options, and writes the first choice to the profile
 * instead of touching the bar itself.
 */
#include "impl/tool_bar_context_menu.h"

#include "impl/actions.h"
#include "impl/operator_list_view_config.h"
#include "operator_list_view_texts.h"

#include <QAction>

namespace operator_list_view_impl {

ToolBarContextMenu::ToolBarContextMenu(Actions* actions, Profile* profile, QWidget* parent)
    : ContextMenuBase(parent)
    , m_profile(profile)
    , m_toolBarAction(new QAction(OperatorListViewTexts::toolBar(), this))
{
    m_toolBarAction->setCheckable(true);
    m_toolBarAction->setChecked(true);
    addAction(m_toolBarAction);
    addSeparator();
    addAction(actions->optionsAction());
    connect(this, &QMenu::triggered, this, &ToolBarContextMenu::onTriggered);
}

void ToolBarContextMenu::onTriggered(QAction* action)
{
    // triggered also fires for the options action, which is not handled here.
    if (action != m_toolBarAction)
        return;
    // The whole section is read first, so saving keeps its other settings.
    OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
    config.m_showToolBar = false;
    config.saveTo(m_profile);
}

} // namespace operator_list_view_impl
