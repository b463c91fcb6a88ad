#include "chat_server_event_test_case.h"

#include "chat_server_event_handler.h"

ChatServerEventTestCase::ChatServerEventTestCase() = default;

ChatServerEventTestCase::~ChatServerEventTestCase() = default;

void ChatServerEventTestCase::init()
{
    ModelTestCase::init();
    m_handler = std::make_unique<ChatServerEventHandler>(m_model, m_controller, m_network);
    m_feeder = std::make_unique<ChatServerEventFeeder>(m_handler.get());
}

void ChatServerEventTestCase::cleanup()
{
    m_feeder.reset();
    m_handler.reset();
    ModelTestCase::cleanup();
}
