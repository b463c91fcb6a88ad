#pragma once

#include <QObject>

class QAction;

// The actions of one main window; they live and die with it. Every getter
// hands out the same action each time; the actions belong to the implementation.
class MainWindowActions : public QObject
{
public:
    using QObject::QObject;

    virtual QAction* closeAction() = 0;
    // The four toggles mirror and set the profile's view settings.
    virtual QAction* toggleMenuBarAction() = 0;
    virtual QAction* toggleSideBarAction() = 0;
    virtual QAction* toggleStatusBarAction() = 0;
    virtual QAction* toggleSplitModeAction() = 0;
    virtual QAction* showCannedResponsesAction() = 0;
    virtual QAction* showAccessRestrictionsAction() = 0;
    virtual QAction* showFileTransferManagerAction() = 0;
    virtual QAction* showOptionsAction() = 0;
    virtual QAction* aboutAction() = 0;
    virtual QAction* showHideMainWindowAction() = 0;
    virtual QAction* mainMenuAction() = 0;
};
