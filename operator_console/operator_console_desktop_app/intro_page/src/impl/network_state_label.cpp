/*
 * Puts the connection's state into words. The constructor fills the label once, since the
 * network's event reports changes only, and later each state change runs the same update. That
 * update reads both colour and state anew, so a changed palette shows with the next state change.
 */
#include "impl/network_state_label.h"

#include "network.h"
#include "network_event.h"
#include "view_commons_texts.h"

#include "fonts/typography.h"
#include "palette/m_palette.h"

namespace intro_page_impl {

NetworkStateLabel::NetworkStateLabel(Network* network, QWidget* parent)
    : MLabel(parent)
    , m_network(network)
{
    Typography::scaleWidgetFont(1.25, this);
    connect(network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
            updateText();
    });
    updateText();
}

void NetworkStateLabel::updateText()
{
    setTextColor(MPalette::forObject(this)->tint());
    const NetworkState state = m_network->networkState();
    QString text;
    switch (state.toInt()) {
    case NetworkState::GettingChatWebConfig:
        text = ViewCommonsTexts::choosingServer();
        break;
    case NetworkState::Connecting:
        text = ViewCommonsTexts::connecting();
        break;
    case NetworkState::Authenticating:
        text = ViewCommonsTexts::authenticating();
        break;
    case NetworkState::Reconnecting:
        text = ViewCommonsTexts::reconnecting();
        break;
    // States without a text of their own, LoggedIn among them, show their name, followed like the
    // others by three dots.
    default:
        text = state.name();
    }
    setText(text + QStringLiteral("..."));
}

} // namespace intro_page_impl
