#include "chat_server_event_handler.h"

#include "impl/chat_server_event.h"
#include "impl/chat_server_event_factory.h"

#include <QDebug>

#include <memory>

using namespace chat_server_event_handler_impl;

ChatServerEventHandler::ChatServerEventHandler(Model* model, Controller* controller,
                                               Network* network, QObject* parent)
    : QObject(parent)
    , m_pModel(model)
    , m_pController(controller)
    , m_pNetwork(network)
{}

void ChatServerEventHandler::onChatServerEvent(const QString& chatServerEventName,
                                               const QString& argsString)
{
    const std::unique_ptr<ChatServerEvent> event(ChatServerEventFactory::createEvent(
        chatServerEventName, argsString, m_pModel, m_pController, m_pNetwork));
    if (!event) {
        qCritical() << "m_pChatServerEventFactory->createEvent(..) failed";
        return;
    }
    event->execute();
}
