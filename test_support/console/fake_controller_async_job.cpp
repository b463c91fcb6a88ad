/*
 * Stands in for a web API request by wrapping a reply that is never answered.
 */
#include "fake_controller_async_job.h"

#include "fake_network_reply.h"
#include "web_api_response_job.h"

namespace {

// Never finishes: the test decides the outcome.
WebApiResponseJob* unansweredResponse()
{
    auto* reply = new FakeNetworkReply;
    auto* response = new WebApiResponseJob(reply, nullptr);
    // The response owns the reply, so both are deleted together.
    reply->setParent(response);
    return response;
}

} // namespace

FakeControllerAsyncJob::FakeControllerAsyncJob(QObject* parent)
    : ControllerAsyncJob(unansweredResponse(), parent)
{}

void FakeControllerAsyncJob::end(State state, const QString& error)
{
    // Stored before the signal, so that slots already read the new outcome.
    m_fakeState = state;
    m_fakeError = error;
    emit finished();
}
