/*
 * Turns the end of a web-API job into a state, an error text and one signal.
 */
#include "controller_async_job.h"

#include "web_api_response_job.h"

ControllerAsyncJob::ControllerAsyncJob(WebApiResponseJob* job, QObject* parent)
    : QObject(parent)
    , m_job(job)
{
    m_job->setParent(this);
    // When the job has already finished, the outcome is recorded and the signal emitted inside
    // this constructor, before a caller can connect, so a caller must also look at state().
    connect(m_job, &WebApiResponseJob::finished, this, &ControllerAsyncJob::onJobFinished);
    // A job that finished before it was handed over has nothing more to say.
    if (m_job->isFinished())
        onJobFinished();
}

ControllerAsyncJob::State ControllerAsyncJob::state() const
{
    return m_state;
}

QString ControllerAsyncJob::errorText() const
{
    return m_errorText;
}

void ControllerAsyncJob::onJobFinished()
{
    if (m_state != Running)
        return;
    // An error code of 0 means success; state and text are set before the signal, so a slot reads
    // the final outcome.
    m_state = m_job->error() == 0 ? Succeeded : Failed;
    m_errorText = m_job->errorText();
    emit finished();
}
