#pragma once

#include "chat_server_event_feeder.h"
#include "controller_test_case.h"

#include <memory>

class ChatServerEventHandler;

// A controller test case with a chat-server event handler over its model,
// controller and recording connection.
class ChatServerEventTestCase : public ControllerTestCase
{
    Q_OBJECT

public:
    ChatServerEventTestCase();
    ~ChatServerEventTestCase() override;

protected slots:
    void init();
    void cleanup();

protected:
    void feed(const QString& name, const QStringList& tokens = {}) { m_feeder->feed(name, tokens); }

    std::unique_ptr<ChatServerEventHandler> m_handler;
    std::unique_ptr<ChatServerEventFeeder> m_feeder;
};
