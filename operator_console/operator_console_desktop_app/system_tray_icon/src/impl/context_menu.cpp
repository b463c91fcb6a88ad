/*
 * Fills the tray icon's menu with actions taken from the view context's action sets and keeps its
 * palette matched to the main window's. The entries are added once, in the constructor;
 * followWindowPalette runs there and again before each showing.
 */
#include "impl/context_menu.h"

#include "system_tray_icon_texts.h"

#include "core_actions.h"
#include "global_actions.h"
#include "main_window_actions.h"
#include "view_context.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"

namespace system_tray_icon_impl {

ContextMenu::ContextMenu(ViewContext* viewContext, QObject* mainWindow)
    : m_mainWindow(mainWindow)
{
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    CoreActions* coreActions = viewContext->coreActions();
    addAction(windowActions->showOptionsAction());
    addSeparator();
    addAction(coreActions->checkForNewVersionAction());
    addSeparator();
    addAction(coreActions->loginLogoutAction());
    addSeparator();
    // The submenu belongs to this menu. Its title is read once, in the language current at this
    // moment.
    QMenu* status = addMenu(SystemTrayIconTexts::myStatus());
    status->addAction(coreActions->setPresenceStatusToOnlineAction());
    status->addAction(coreActions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(windowActions->showHideMainWindowAction());
    addAction(windowActions->closeAction());
    addSeparator();
    addAction(viewContext->globalActions()->exitAction());

    followWindowPalette();
    // The window may get its palette after the tray icon is made.
    connect(this, &QMenu::aboutToShow, this, &ContextMenu::followWindowPalette);
}

void ContextMenu::followWindowPalette()
{
    MPalette* palette = MPalette::forObject(m_mainWindow);
    // An unchanged palette keeps its watcher, however often the menu opens. A QPointer turns null
    // when its palette is destroyed, so a new palette counts as different even at the old address.
    if (palette == m_palette)
        return;
    m_palette = palette;
    // One watcher at a time: the old one would still answer its palette.
    delete m_paletteWatcher;
    m_paletteWatcher = new MPaletteWatcher(palette, this);
}

} // namespace system_tray_icon_impl
