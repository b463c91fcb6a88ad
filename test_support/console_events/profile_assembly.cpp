/*
 * Wires a real connection, model, controller and event handler together for tests. What the
 * connection reports arrives in onNetworkEvent(), which sends server events on to the handler and
 * empties the model when the connection goes offline. The handler uses the model, the controller
 * and the connection, so it is built last and deleted first. A test that waits on the polling
 * channel drives it by calling pumpPolling() repeatedly.
 */
#include "profile_assembly.h"

#include "chat_server_event_handler.h"
#include "controller.h"
#include "fake_controller_needs.h"
#include "impl/http_channel.h"
#include "model.h"
#include "network.h"
#include "network_event.h"
#include "network_needs.h"

namespace {

// Fixed answers for the connection: one account, login details that always count as valid, and a
// constant version and platform.
class AccountNetworkNeeds : public NetworkNeeds
{
public:
    QString accountName() const override { return QStringLiteral("acme"); }
    bool isLoginInfoValid() const override { return true; }
    Version applicationVersion() const override { return Version(7, 2, 3, 0); }
    QString applicationTargetPlatformId() const override { return QStringLiteral("linux-x64"); }
};

} // namespace

ProfileAssembly::ProfileAssembly()
    : m_model(new Model(this))
    , m_network(Network::create(new AccountNetworkNeeds, this))
    , m_controllerNeeds(new FakeControllerNeeds(m_model, m_network))
    , m_controller(Controller::create(m_controllerNeeds, this))
    , m_handler(new ChatServerEventHandler(m_model, m_controller, m_network, this))
{
    // Connected last, since the slot uses the handler; events emitted while the parts are being
    // built are not routed.
    connect(m_network, &Network::networkEvent, this, &ProfileAssembly::onNetworkEvent);
}

ProfileAssembly::~ProfileAssembly()
{
    // The later parts point at the earlier ones: take them down in reverse.
    delete m_handler;
    // Deleting a child takes it off its parent's list, so the QObject destructor does not delete
    // it a second time.
    delete m_controller;
    delete m_network;
    delete m_model;
}

void ProfileAssembly::onNetworkEvent(const NetworkEvent& event)
{
    // The type is compared first because the static_cast below does no check of its own.
    if (event.type() == NetworkEvent::TypeChatServerNetworkEvent) {
        const auto& serverEvent = static_cast<const ChatServerNetworkEvent&>(event);
        m_handler->onChatServerEvent(serverEvent.name(), serverEvent.argsString());
    } else if (event.type() == NetworkEvent::TypeOversizedChatServerNetworkEvent) {
        const auto& oversized = static_cast<const OversizedChatServerNetworkEvent&>(event);
        m_handler->onOversizedChatServerEvent(oversized.name(), oversized.argsHead());
    } else if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent &&
               m_network->networkState().isOffline()) {
        // The state is read from the connection, not from the event, so this acts on the state at
        // the time of the call.
        m_model->clear();
    }
}

bool ProfileAssembly::pumpPolling()
{
    // Looked up on every call, so no pointer to a channel is kept between calls; without a channel
    // nothing is polled.
    auto* channel = m_network->findChild<network_core_impl::HttpChannel*>();
    if (channel && m_network->httpChannelState().isPolling() &&
        (!m_lastPoll.isValid() || m_lastPoll.elapsed() > 100)) {
        // The first call polls at once because the timer is not yet valid. After that a call 80 ms
        // later is skipped and one at 101 ms polls and restarts the count.
        m_lastPoll.start();
        // Called by name, so renaming the method would still compile and only fail at run time.
        QMetaObject::invokeMethod(channel, "poll");
    }
    return true;
}
