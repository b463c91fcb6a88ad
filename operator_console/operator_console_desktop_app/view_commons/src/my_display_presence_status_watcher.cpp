/*
 * Merges the network state and the operator's own presence into one status and signals when the
 * result differs from the last one. Events only trigger refresh, which computes the status afresh
 * from both sources, so it does not matter which source reports first. The watcher is a child of
 * its context, and instance finds it there again by its type.
 */
#include "my_display_presence_status_watcher.h"

#include "model.h"
#include "network.h"
#include "view_context.h"

#include <QDebug>

MyDisplayPresenceStatusWatcher* MyDisplayPresenceStatusWatcher::instance(ViewContext* context)
{
    if (auto* watcher = context->findChild<MyDisplayPresenceStatusWatcher*>())
        return watcher;
    return new MyDisplayPresenceStatusWatcher(context);
}

MyDisplayPresenceStatusWatcher::MyDisplayPresenceStatusWatcher(ViewContext* context)
    : QObject(context)
    , m_context(context)
{
    connect(m_context->model(), &Model::modelEvent, this,
            &MyDisplayPresenceStatusWatcher::onModelEvent);
    connect(m_context->network(), &Network::networkEvent, this,
            &MyDisplayPresenceStatusWatcher::onNetworkEvent);
    // Sets the first status. A signal emitted here reaches no one, as the watcher has not been
    // handed out yet, so users read displayPresenceStatus() once after instance().
    refresh();
}

void MyDisplayPresenceStatusWatcher::refresh()
{
    const MyDisplayPresenceStatus status = computeDisplayPresenceStatus();
    // Different network states can give one status: going from GettingChatWebConfig to Connecting
    // emits nothing.
    if (status == m_displayPresenceStatus)
        return;
    const MyDisplayPresenceStatus oldStatus = m_displayPresenceStatus;
    // Stored before the signal, so a slot reads the new status from the watcher and the old one
    // from the argument.
    m_displayPresenceStatus = status;
    emit changed(oldStatus);
}

void MyDisplayPresenceStatusWatcher::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPresenceStatusChanged)
        refresh();
}

void MyDisplayPresenceStatusWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        refresh();
}

MyDisplayPresenceStatus MyDisplayPresenceStatusWatcher::computeDisplayPresenceStatus() const
{
    const NetworkState networkState = m_context->network()->networkState();
    switch (networkState.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return MyDisplayPresenceStatus::Offline;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
        return MyDisplayPresenceStatus::Connecting;
    case NetworkState::Authenticating:
        return MyDisplayPresenceStatus::Authenticating;
    case NetworkState::Reconnecting:
        return MyDisplayPresenceStatus::Reconnecting;
    case NetworkState::LoggedIn:
        // The own presence counts only once logged in: while Reconnecting, an Away operator is
        // shown as Reconnecting.
        switch (m_context->model()->myPresenceStatus().value()) {
        case OperatorPresenceStatus::Online:
            return MyDisplayPresenceStatus::Online;
        // The presence arrives a moment after the login.
        case OperatorPresenceStatus::Offline:
            return MyDisplayPresenceStatus::Authenticating;
        case OperatorPresenceStatus::Away:
            return MyDisplayPresenceStatus::Away;
        }
        // Leaves the outer switch too, so an unlisted presence ends like an unlisted network
        // state: logged and shown as Offline.
        break;
    }
    qCritical().noquote() << "Unhandled case:" << networkState.name();
    return MyDisplayPresenceStatus::Offline;
}

#include "moc_my_display_presence_status_watcher.cpp"
