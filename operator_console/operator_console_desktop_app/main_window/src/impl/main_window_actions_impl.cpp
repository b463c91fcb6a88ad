/*
 * Creates the window's commands once, in the constructor, and keeps them for the getters to hand
 * out. Close, about and main menu get their handlers here, while the options action is only made
 * here and MainWindowImpl connects its trigger. The view toggles are each given a pointer to the
 * ViewConfig flag they stand for.
 */
#include "impl/main_window_actions_impl.h"

#include "impl/about_dialog.h"
#include "impl/main_window_impl.h"
#include "impl/show_hide_main_window_action.h"
#include "impl/show_window_actions.h"
#include "impl/toggle_online_away_state_action.h"
#include "impl/toggle_view_config_action.h"
#include "main_window_texts.h"

#include "global_actions.h"
#include "main_context_menu.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include "tool_widget/tool_widget.h"

#include <QAction>
#include <QKeySequence>

namespace main_window_impl {

MainWindowActionsImpl::MainWindowActionsImpl(MainWindow* mainWindow)
    : MainWindowActions(mainWindow)
    , m_mainWindow(mainWindow)
{
    ViewContext* viewContext = mainWindow->viewContext();
    // The cast is unchecked, so the argument must be a MainWindowImpl. That window is still inside
    // its own constructor at this point, with its central widget unset, so the actions may keep
    // the pointer but must not reach for the panes yet.
    auto* window = static_cast<MainWindowImpl*>(mainWindow);
    m_showHideMainWindowAction = new ShowHideMainWindowAction(mainWindow, this);
    m_closeAction = new QAction(MainWindowTexts::close(), this);
    m_toggleMenuBarAction = new ToggleViewConfigAction(viewContext, &ViewConfig::m_isMenuBarVisible,
                                                       MainWindowTexts::menuBar(), this);
    m_toggleStatusBarAction = new ToggleViewConfigAction(
        viewContext, &ViewConfig::m_isStatusBarVisible, MainWindowTexts::statusBar(), this);
    m_toggleSideBarAction = new ToggleViewConfigAction(viewContext, &ViewConfig::m_isSideBarVisible,
                                                       MainWindowTexts::sidebar(), this);
    m_toggleSplitModeAction = new ToggleViewConfigAction(
        viewContext, &ViewConfig::m_isSplitModeEnabled, MainWindowTexts::splitMode(), this);
    m_showCannedResponsesAction = new ShowCannedResponsesAction(window, this);
    m_showAccessRestrictionsAction = new ShowAccessRestrictionsAction(window, this);
    m_showFileTransferManagerAction = new ShowFileTransferManagerAction(window, this);
    m_showOptionsAction = new QAction(ViewCommonsTexts::optionsEllipsis(), this);
    m_showOptionsAction->setMenuRole(QAction::PreferencesRole);
    m_showOptionsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    // A shortcut works only once a widget holds its action.
    mainWindow->addAction(m_showOptionsAction);
    m_aboutAction = new QAction(MainWindowTexts::aboutLiveChatOperatorConsole(), this);
    m_mainMenuAction = new QAction(MainWindowTexts::mainMenu(), this);

    connect(m_closeAction, &QAction::triggered, mainWindow, [mainWindow] {
        // A refusal leaves the window untouched. Otherwise closeMainWindow() only starts the
        // deletion and returns, so this action is not destroyed while its own signal is running.
        if (mainWindow->mayCloseMainWindow())
            mainWindow->closeMainWindow();
    });
    // On macOS the role moves the entry into the application menu.
    m_aboutAction->setMenuRole(QAction::AboutRole);
    connect(m_aboutAction, &QAction::triggered, mainWindow, [mainWindow] {
        ToolWidget::open(new AboutDialog(mainWindow), mainWindow, ToolWidgetParams());
    });
    // No member keeps this one, and no getter hands it out.
    new ToggleOnlineAwayStateAction(viewContext, this);
    connect(
        m_mainMenuAction, &QAction::triggered, m_mainMenuAction,
        [mainWindow] { (new MainContextMenu(mainWindow->viewContext(), mainWindow))->popup(); },
        Qt::DirectConnection);
    // Without global actions the window simply goes without the profile manager's command.
    if (GlobalActions* globalActions = viewContext->globalActions())
        mainWindow->addAction(globalActions->profileManagerAction());
}

} // namespace main_window_impl
