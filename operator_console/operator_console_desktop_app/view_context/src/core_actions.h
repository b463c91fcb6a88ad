#pragma once

#include <QObject>

class QAction;

// The actions of one profile's connection and presence, one set per view
// context. Every getter hands out the same action each time; the actions
// belong to the implementation.
class CoreActions : public QObject
{
public:
    using QObject::QObject;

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
