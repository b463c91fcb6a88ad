/*
 * Builds a fresh controller over fakes before each test and takes it down afterwards.
 */
#include "controller_test_case.h"

#include "impl/controller_impl.h"
#include "manual_clock.h"

#include <QTest>

// Defined here because the header only declares ManualClock and ControllerImpl, and unique_ptr
// needs the full types to delete them.
ControllerTestCase::ControllerTestCase() = default;
ControllerTestCase::~ControllerTestCase() = default;

void ControllerTestCase::init()
{
    m_clock.reset(new ManualClock);
    ModelTestCase::init();
    m_network.reset(new FakeNetwork);
    m_needs = new FakeControllerNeeds(m_model, m_network.get());
    m_idleMillis = 0;
    m_webApiRequests.clear();
    controller_impl::ControllerImpl::Seams seams;
    // The idle time is read through this at each call, so a test can change m_idleMillis while the
    // controller runs.
    seams.idleSources = IdleDetector::Sources{[this] { return m_idleMillis; }, [] { return false; },
                                              [] { return false; }};
    seams.webApi = std::make_unique<FakeWebApiRequestFactory>(&m_webApiRequests);
    m_controller.reset(new controller_impl::ControllerImpl(m_needs, nullptr, std::move(seams)));
}

void ControllerTestCase::cleanup()
{
    // The controller goes first, while the model and network it was built over still exist.
    m_controller.reset();
    m_needs = nullptr;
    ModelTestCase::cleanup();
    m_network.reset();
    m_clock.reset();
}

void ControllerTestCase::tick(QObject* object, const char* slot)
{
    QVERIFY2(QMetaObject::invokeMethod(object, slot), slot);
}
