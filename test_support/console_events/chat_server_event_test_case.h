#pragma once

#include "chat_server_event_feeder.h"
#include "model_test_case.h"

#include <memory>

class ChatServerEventHandler;
class Controller;
class Network;

// A model test case with a chat-server event handler on the model. A test
// that needs a connection or a controller sets m_network or m_controller in
// its own init() before calling this one.
class ChatServerEventTestCase : public ModelTestCase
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

    Network* m_network = nullptr;
    Controller* m_controller = nullptr;
    std::unique_ptr<ChatServerEventHandler> m_handler;
    std::unique_ptr<ChatServerEventFeeder> m_feeder;
};
