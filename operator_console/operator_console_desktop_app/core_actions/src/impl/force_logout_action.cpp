/*
 * Ties a menu action to the connection: triggering it asks the network to force a logout, and each
 * change of network state decides anew whether it can be triggered.
 */
#include "impl/force_logout_action.h"

#include "core_actions_texts.h"

#include "network.h"
#include "view_context.h"

namespace core_actions_impl {

ForceLogoutAction::ForceLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(CoreActionsTexts::logoutOnAllDevices(), parent)
    , m_viewContext(viewContext)
{
    Network* network = viewContext->network();
    connect(network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
            updateEnabled();
    });
    connect(this, &QAction::triggered, network, &Network::forceLogout);
    // Events report only later changes, so the state at construction is read once here.
    updateEnabled();
}

void ForceLogoutAction::updateEnabled()
{
    setEnabled(m_viewContext->network()->networkState() == NetworkState::LoggedIn);
}

} // namespace core_actions_impl
