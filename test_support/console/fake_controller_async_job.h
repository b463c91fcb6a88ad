#pragma once

#include "controller_async_job.h"

// A web API request whose outcome the test sets; no request leaves the process.
class FakeControllerAsyncJob : public ControllerAsyncJob
{
public:
    explicit FakeControllerAsyncJob(QObject* parent);

    State state() const override { return m_fakeState; }
    QString errorText() const override { return m_fakeError; }

    // Records the outcome and announces it, as a finished request does.
    void end(State state, const QString& error = QString());

private:
    State m_fakeState = Running;
    QString m_fakeError;
};
