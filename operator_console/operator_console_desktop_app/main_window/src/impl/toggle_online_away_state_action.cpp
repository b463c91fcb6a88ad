/*
 * Switches the operator between online and away with one shortcut. It reads the present status
 * from the model and triggers the matching core action instead of setting the status itself.
 */
#include "impl/toggle_online_away_state_action.h"

#include "core_actions.h"
#include "main_window.h"
#include "model.h"
#include "view_context.h"

namespace main_window_impl {

ToggleOnlineAwayStateAction::ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent)
    : QAction(QStringLiteral("Toggle Online Away State"), parent)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // The action needs a widget for its shortcut to work, and the main window serves as that.
    viewContext->mainWindow()->addAction(this);
    connect(this, &QAction::triggered, this, &ToggleOnlineAwayStateAction::onTriggered);
}

void ToggleOnlineAwayStateAction::onTriggered()
{
    CoreActions* coreActions = m_viewContext->coreActions();
    // Without core actions there is nothing to trigger, so the key press is ignored.
    if (!coreActions)
        return;
    switch (m_viewContext->model()->myPresenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        coreActions->setPresenceStatusToAwayAction()->activate(QAction::Trigger);
        break;
    case OperatorPresenceStatus::Away:
        coreActions->setPresenceStatusToOnlineAction()->activate(QAction::Trigger);
        break;
    // Any other status has no opposite here and stays as it is.
    default:
        break;
    }
}

} // namespace main_window_impl
