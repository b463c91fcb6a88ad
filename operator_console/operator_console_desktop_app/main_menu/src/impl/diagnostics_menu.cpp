/*
 * Fills the menu once with shared actions and afterwards switches only the visibility of the whole
 * menu. That happens at construction and again when a configuration update touches the diagnostics
 * section.
 */
#include "impl/diagnostics_menu.h"

#include "main_menu_texts.h"

#include "config.h"
#include "config_updated_event.h"
#include "core_actions.h"
#include "diagnostics_config.h"
#include "global_actions.h"
#include "view_context.h"

#include <QAction>

namespace main_menu_impl {

DiagnosticsMenu::DiagnosticsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::diagnostics(), parent)
{
    GlobalActions* global = viewContext->globalActions();
    addAction(global->openLogViewerAction());
    addAction(viewContext->coreActions()->networkDiagnosticsAction());
    addSeparator();
    addAction(global->simulateDivisionByZeroAction());
    addAction(global->simulateAssertFailureAction());
    addAction(global->simulateFatalErrorAction());
    applyVisibility();
    // Connected with the menu as receiver, so the connection ends when the menu is deleted.
    connect(Config::instance(), &ApplicationConfig::configUpdated, this,
            &DiagnosticsMenu::updateVisibility);
}

void DiagnosticsMenu::updateVisibility(const ConfigUpdatedEvent& event)
{
    // Updates to other sections leave this one equal and are ignored.
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) ==
        DiagnosticsConfig::getFrom(event.newConfigSections()))
        return;
    applyVisibility();
}

void DiagnosticsMenu::applyVisibility()
{
    // A bar or parent menu shows a menu through its menuAction(), so hiding that removes the title
    // too. The command line option keeps it visible even with the setting off.
    menuAction()->setVisible(
        DiagnosticsConfig::getFrom(Config::instance()).m_isDiagnosticToolsEnabled ||
        DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
}

} // namespace main_menu_impl
