#pragma once

#include "model_event_recorder.h"

#include <QObject>

#include <memory>

// A Qt Test object whose every test function gets a fresh model with a
// recorder on it. A test that needs more set-up declares its own init() and
// calls this one first.
class ModelTestCase : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    // Also deletes the rooms that left the pool during the test.
    void cleanup();

protected:
    Model* m_model = nullptr;
    ModelEventRecorder* m_recorder = nullptr;

private:
    std::unique_ptr<RecordedModel> m_fixture;
};
