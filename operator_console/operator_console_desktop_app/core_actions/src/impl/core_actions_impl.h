/*
 * Declares the concrete set of actions behind the abstract interface. Callers of the interface get
 * plain QAction pointers, while the concrete types stay forward declared and are completed only in
 * the source file.
 */
#pragma once

#include "abstract_core_actions.h"

class QActionGroup;
class ViewContext;

namespace core_actions_impl {

class ForceLogoutAction;
class LoginLogoutAction;
class NetworkDiagnosticsAction;
class SendErrorReportAction;
class SetPresenceStatusToAwayAction;
class SetPresenceStatusToOnlineAction;
class ToggleDarkModeAction;

// The eight core actions of one main window and the group that makes Online
// and Away exclusive, all children of the set.
class CoreActionsImpl : public AbstractCoreActions
{
public:
    CoreActionsImpl(ViewContext* viewContext, QObject* parent);

    // Defined in the source file because a forward-declared class cannot be converted to its base
    // here.
    QAction* setPresenceStatusToOnlineAction() override;
    QAction* setPresenceStatusToAwayAction() override;
    QAction* sendErrorReportAction() override;
    QAction* checkForNewVersionAction() override;
    QAction* toggleDarkModeAction() override;
    QAction* networkDiagnosticsAction() override;
    QAction* loginLogoutAction() override;
    QAction* forceLogoutAction() override;

    // Not part of the abstract interface, so it can be reached only through this class.
    QActionGroup* presenceGroup() const { return m_presenceGroup; }

private:
    // Members are initialised in this order, whatever the constructor's list says; keep the two
    // alike when adding an action.
    SetPresenceStatusToOnlineAction* m_setPresenceStatusToOnlineAction;
    SetPresenceStatusToAwayAction* m_setPresenceStatusToAwayAction;
    QActionGroup* m_presenceGroup;
    SendErrorReportAction* m_sendErrorReportAction;
    QAction* m_checkForNewVersionAction;
    ToggleDarkModeAction* m_toggleDarkModeAction;
    NetworkDiagnosticsAction* m_networkDiagnosticsAction;
    LoginLogoutAction* m_loginLogoutAction;
    ForceLogoutAction* m_forceLogoutAction;
};

} // namespace core_actions_impl
