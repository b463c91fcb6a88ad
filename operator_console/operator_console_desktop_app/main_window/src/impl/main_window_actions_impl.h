#pragma once

#include "main_window_actions.h"

class MainWindow;

namespace main_window_impl {

// The window-level commands of one main window, shared by its menus, bars,
// tray menu and shortcuts. Those with a shortcut are the window's own actions,
// so the shortcut works wherever the focus is in the window.
class MainWindowActionsImpl : public MainWindowActions
{
public:
    // The window must hand out its view context by now.
    explicit MainWindowActionsImpl(MainWindow* mainWindow);

    QAction* closeAction() override { return m_closeAction; }
    QAction* toggleMenuBarAction() override { return m_toggleMenuBarAction; }
    QAction* toggleSideBarAction() override { return m_toggleSideBarAction; }
    QAction* toggleStatusBarAction() override { return m_toggleStatusBarAction; }
    QAction* toggleSplitModeAction() override { return m_toggleSplitModeAction; }
    QAction* showCannedResponsesAction() override { return m_showCannedResponsesAction; }
    QAction* showAccessRestrictionsAction() override { return m_showAccessRestrictionsAction; }
    QAction* showFileTransferManagerAction() override { return m_showFileTransferManagerAction; }
    QAction* showOptionsAction() override { return m_showOptionsAction; }
    QAction* aboutAction() override { return m_aboutAction; }
    QAction* showHideMainWindowAction() override { return m_showHideMainWindowAction; }
    QAction* mainMenuAction() override { return m_mainMenuAction; }

private:
    MainWindow* m_mainWindow;
    QAction* m_showHideMainWindowAction;
    QAction* m_closeAction;
    QAction* m_toggleMenuBarAction;
    QAction* m_toggleStatusBarAction;
    QAction* m_toggleSideBarAction;
    QAction* m_toggleSplitModeAction;
    QAction* m_showCannedResponsesAction;
    QAction* m_showAccessRestrictionsAction;
    QAction* m_showFileTransferManagerAction;
    QAction* m_showOptionsAction;
    QAction* m_aboutAction;
    QAction* m_mainMenuAction;
};

} // namespace main_window_impl
