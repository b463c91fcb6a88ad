/*
 * Builds the whole set of core actions at once and hands them out through the abstract interface.
 * Most actions carry their own behaviour and get the view context for it; the version check is a
 * plain QAction wired here to the live update. Everything is created in the constructor, so the
 * accessors only return stored pointers.
 */
#include "impl/core_actions_impl.h"

#include "core_actions_texts.h"
#include "impl/force_logout_action.h"
#include "impl/login_logout_action.h"
#include "impl/network_diagnostics_action.h"
#include "impl/presence_status_actions.h"
#include "impl/send_error_report_action.h"
#include "impl/toggle_dark_mode_action.h"

#include "live_update.h"
#include "view_context.h"

#include <QActionGroup>

// The caller sees only the abstract type. The parent deletes the set; with a null parent the
// caller has to.
CoreActions* CoreActions::create(ViewContext* viewContext, QObject* parent)
{
    return new core_actions_impl::CoreActionsImpl(viewContext, parent);
}

namespace core_actions_impl {

// The view context must not be null, since its profile is read here.
CoreActionsImpl::CoreActionsImpl(ViewContext* viewContext, QObject* parent)
    : AbstractCoreActions(parent)
    , m_setPresenceStatusToOnlineAction(new SetPresenceStatusToOnlineAction(viewContext, this))
    , m_setPresenceStatusToAwayAction(new SetPresenceStatusToAwayAction(viewContext, this))
    , m_presenceGroup(new QActionGroup(this))
    , m_sendErrorReportAction(new SendErrorReportAction(viewContext, this))
    , m_checkForNewVersionAction(new QAction(CoreActionsTexts::checkForNewVersion(), this))
    , m_toggleDarkModeAction(new ToggleDarkModeAction(viewContext->profile(), this))
    , m_networkDiagnosticsAction(new NetworkDiagnosticsAction(viewContext, this))
    , m_loginLogoutAction(new LoginLogoutAction(viewContext, this))
    , m_forceLogoutAction(new ForceLogoutAction(viewContext, this))
{
    // A QActionGroup is exclusive by default, so checking one of the two unchecks the other. The
    // group does not own them; both remain children of this object.
    m_presenceGroup->addAction(m_setPresenceStatusToOnlineAction);
    m_presenceGroup->addAction(m_setPresenceStatusToAwayAction);
    connect(m_checkForNewVersionAction, &QAction::triggered, LiveUpdate::instance(),
            &LiveUpdate::startManualCheckForUpdate);
}

// The caller borrows the pointer, here and in the accessors below: it lives as long as this
// object. The conversion to QAction needs the full class, hence the include of each action's
// header.
QAction* CoreActionsImpl::setPresenceStatusToOnlineAction()
{
    return m_setPresenceStatusToOnlineAction;
}

QAction* CoreActionsImpl::setPresenceStatusToAwayAction()
{
    return m_setPresenceStatusToAwayAction;
}

QAction* CoreActionsImpl::sendErrorReportAction()
{
    return m_sendErrorReportAction;
}

QAction* CoreActionsImpl::checkForNewVersionAction()
{
    return m_checkForNewVersionAction;
}

QAction* CoreActionsImpl::toggleDarkModeAction()
{
    return m_toggleDarkModeAction;
}

QAction* CoreActionsImpl::networkDiagnosticsAction()
{
    return m_networkDiagnosticsAction;
}

QAction* CoreActionsImpl::loginLogoutAction()
{
    return m_loginLogoutAction;
}

QAction* CoreActionsImpl::forceLogoutAction()
{
    return m_forceLogoutAction;
}

} // namespace core_actions_impl
