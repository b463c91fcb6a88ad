#pragma once

#include <QObject>

class QAction;
class ViewContext;

// The actions of one profile's connection and presence, one set per view
// context. Every getter hands out the same action each time; the actions
// belong to the implementation.
class CoreActions : public QObject
{
public:
    using QObject::QObject;

    // The core actions module's set; defined there, called by the main window
    // once the context knows the window.
    static CoreActions* create(ViewContext* viewContext, QObject* parent);

    // Online and Away exclude each other.
    virtual QAction* setPresenceStatusToOnlineAction() = 0;
    virtual QAction* setPresenceStatusToAwayAction() = 0;
    virtual QAction* sendErrorReportAction() = 0;
    virtual QAction* checkForNewVersionAction() = 0;
    virtual QAction* toggleDarkModeAction() = 0;
    virtual QAction* networkDiagnosticsAction() = 0;
    virtual QAction* loginLogoutAction() = 0;
    virtual QAction* forceLogoutAction() = 0;
};
