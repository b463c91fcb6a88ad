#pragma once

#include "fake_controller_needs.h"
#include "fake_network.h"
#include "fake_web_api_request_factory.h"
#include "model_test_case.h"

#include <memory>

class ManualClock;

namespace controller_impl {
class ControllerImpl;
}

// A model test case with a controller over a fake connection and fake needs,
// a manual clock, an idle time the test sets, and recorded web-API requests.
class ControllerTestCase : public ModelTestCase
{
    Q_OBJECT

public:
    ControllerTestCase();
    ~ControllerTestCase() override;

protected slots:
    void init();
    void cleanup();

protected:
    // Invokes a private slot, as a timer would.
    static void tick(QObject* object, const char* slot);

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeNetwork> m_network;
    FakeControllerNeeds* m_needs = nullptr;
    std::unique_ptr<controller_impl::ControllerImpl> m_controller;
    qint64 m_idleMillis = 0;
    QList<FakeWebApiRequestFactory::Request> m_webApiRequests;
};
