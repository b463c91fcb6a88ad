/*
 * Adds an event handler and its feeder on top of the controller test case, building them after the
 * base set-up and dropping them before the base clean-up.
 */
#include "chat_server_event_test_case.h"

#include "chat_server_event_handler.h"
#include "impl/controller_impl.h"

// Constructor and destructor are defined here because the unique_ptr members need the complete
// ChatServerEventHandler, which the header only declares.
ChatServerEventTestCase::ChatServerEventTestCase() = default;

ChatServerEventTestCase::~ChatServerEventTestCase() = default;

void ChatServerEventTestCase::init()
{
    ControllerTestCase::init();
    m_handler =
        std::make_unique<ChatServerEventHandler>(m_model, m_controller.get(), m_network.get());
    m_feeder = std::make_unique<ChatServerEventFeeder>(m_handler.get());
}

void ChatServerEventTestCase::cleanup()
{
    m_feeder.reset();
    m_handler.reset();
    ControllerTestCase::cleanup();
}
