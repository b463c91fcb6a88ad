/*
 * Builds a menu of two entries and handles both in one slot, which compares the triggered action
 * with the stored pointers and then either changes the visitor table's settings or opens their
 * options.
 */
#include "impl/tool_bar_context_menu.h"

#include "impl/visitor_list_view_texts.h"

#include "profile.h"
#include "view_commons_texts.h"
#include "view_context.h"
#include "visitor_table_config.h"

#include <QAction>

namespace visitor_list_view_impl {

ToolBarContextMenu::ToolBarContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
    , m_viewContext(viewContext)
    , m_toolBarAction(new QAction(VisitorListViewTexts::toolBar(), this))
    , m_optionsAction(new QAction(ViewCommonsTexts::optionsEllipsis(), this))
{
    m_toolBarAction->setCheckable(true);
    // Starts checked because the menu is opened from the bar itself; a click can therefore just
    // mean hiding, and the slot writes false without reading the check state.
    m_toolBarAction->setChecked(true);
    addAction(m_toolBarAction);
    addSeparator();
    addAction(m_optionsAction);
    connect(this, &QMenu::triggered, this, &ToolBarContextMenu::onTriggered);
}

void ToolBarContextMenu::onTriggered(QAction* action)
{
    Profile* profile = m_viewContext->profile();
    if (action == m_toolBarAction) {
        // The bar hides itself when the profile update arrives.
        VisitorTableConfig config = VisitorTableConfig::getFrom(profile);
        // One field changes in a config read from the profile, so the other settings are written
        // back as they were.
        config.m_showToolBar = false;
        config.saveTo(profile);
    } else if (action == m_optionsAction) {
        profile->showOptionsWidget(VisitorTableConfig::staticConfigSectionClassName());
    }
}

} // namespace visitor_list_view_impl

#include "moc_tool_bar_context_menu.cpp"
