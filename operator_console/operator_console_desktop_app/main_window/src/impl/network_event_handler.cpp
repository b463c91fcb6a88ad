#include "impl/network_event_handler.h"

#include "impl/no_such_account_message_box.h"
#include "impl/operator_login_error_message_box.h"

#include "chat_server_event_handler.h"
#include "core_actions.h"
#include "live_update.h"
#include "main_window.h"
#include "model.h"
#include "network.h"
#include "network_event.h"
#include "view_context.h"

#include "tool_widget/tool_widget.h"
#include "widget_util/widget_util.h"

#include <QAction>
#include <QDebug>

namespace main_window_impl {

NetworkEventHandler::NetworkEventHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("NetworkEventHandler"));
    connect(viewContext->network(), &Network::networkEvent, this,
            &NetworkEventHandler::onNetworkEvent);
}

void NetworkEventHandler::onNetworkEvent(const NetworkEvent& networkEvent)
{
    switch (networkEvent.type()) {
    case NetworkEvent::TypeChatServerNetworkEvent: {
        const auto& event = static_cast<const ChatServerNetworkEvent&>(networkEvent);
        m_viewContext->chatServerEventHandler()->onChatServerEvent(event.name(),
                                                                   event.argsString());
        break;
    }
    case NetworkEvent::TypeOversizedChatServerNetworkEvent: {
        const auto& event = static_cast<const OversizedChatServerNetworkEvent&>(networkEvent);
        m_viewContext->chatServerEventHandler()->onOversizedChatServerEvent(event.name(),
                                                                            event.argsHead());
        break;
    }
    case NetworkEvent::TypeNetworkStateChangedNetworkEvent:
        handle(static_cast<const NetworkStateChangedNetworkEvent&>(networkEvent));
        break;
    case NetworkEvent::TypeNoValidAuthenticationInfoNetworkEvent:
        // The login action asks for the login data, as if the operator had clicked it.
        if (CoreActions* coreActions = m_viewContext->coreActions())
            coreActions->loginLogoutAction()->activate(QAction::Trigger);
        break;
    case NetworkEvent::TypeOperatorLoginErrorNetworkEvent: {
        const auto& event = static_cast<const OperatorLoginErrorNetworkEvent&>(networkEvent);
        present(new OperatorLoginErrorMessageBox(event.message(), m_viewContext));
        break;
    }
    case NetworkEvent::TypeServerUnavailableErrorNetworkEvent: {
        const auto& event = static_cast<const ServerUnavailableErrorNetworkEvent&>(networkEvent);
        present(
            new NoSuchAccountMessageBox(event.accountName(), event.moreInfoUrl(), m_viewContext));
        break;
    }
    default:
        // The network problem alarms watch the channel on their own.
        break;
    }
}

void NetworkEventHandler::present(QWidget* box)
{
    // Docked over the window, not modal: this runs inside the connection's
    // signal. A window hidden in the tray comes up, or the box waits unseen.
    MainWindow* window = m_viewContext->mainWindow();
    ToolWidget::open(box, window);
    WidgetUtil::bringToFront(window);
}

void NetworkEventHandler::handle(const NetworkStateChangedNetworkEvent&)
{
    // The state as it is now: the event may be older than the latest change.
    const NetworkState state = m_viewContext->network()->networkState();
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        m_viewContext->model()->clear();
        m_viewContext->setCurrentViewIndex(CurrentViewIndex::Chats);
        break;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // This version no longer works with the service: no connection may last.
        if (LiveUpdate::instance()->isCriticalUpdateDetected())
            m_viewContext->network()->logout();
        break;
    default:
        qCritical().noquote() << "Unhandled NetworkState:" << state.name();
        break;
    }
}

} // namespace main_window_impl
