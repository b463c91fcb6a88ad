/*
 * Gives each test function a new recorded model and clears it away afterwards, with borrowed
 * pointers for the test to use in between.
 */
#include "model_test_case.h"

#include "model.h"

#include <QCoreApplication>
#include <QEvent>

void ModelTestCase::init()
{
    m_fixture.reset(new RecordedModel);
    m_model = m_fixture->model.get();
    m_recorder = m_fixture->recorder.get();
}

void ModelTestCase::cleanup()
{
    m_fixture.reset();
    m_model = nullptr;
    m_recorder = nullptr;
    // Deferred deletions normally wait for an event loop; running them here keeps them out of the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
