/*
 * Builds the Help menu from shared actions, leaving out two entries when the program comes from an
 * app store. The choice is made once, at construction.
 */
#include "impl/help_menu.h"

#include "main_menu_texts.h"

#include "core_actions.h"
#include "global_actions.h"
#include "main_window_actions.h"
#include "view_context.h"

#include "misc/distribution_channel.h"

namespace main_menu_impl {

HelpMenu::HelpMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::help(), parent)
{
    GlobalActions* global = viewContext->globalActions();
    CoreActions* core = viewContext->coreActions();
    addAction(global->onlineUserManualAction());
    addAction(global->homePageAction());
    addAction(global->faqAction());
    addAction(global->faqShortcutsAction());
    // A store sells and updates the program itself.
    if (!DistributionChannel::isAppStore())
        addAction(global->pricesAction());
    addSeparator();
    addAction(core->sendErrorReportAction());
    // In a store build the group between the separators holds just the error report, so neither
    // separator stands next to another.
    if (!DistributionChannel::isAppStore())
        addAction(core->checkForNewVersionAction());
    addSeparator();
    addAction(viewContext->mainWindowActions()->aboutAction());
}

} // namespace main_menu_impl
