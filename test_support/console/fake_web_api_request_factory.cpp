/*
 * Turns each web-API call into a record the test can inspect and a pending job it can complete.
 * The public methods only pack their parameters into a string list under an operation name;
 * start() then builds the objects, appends the record and returns the client with its job. Nothing
 * is sent: the job waits on a FakeNetworkReply until the test calls finishWith() on the recorded
 * one.
 */
#include "fake_web_api_request_factory.h"

#include "fake_network_reply.h"
#include "web_api_response_job.h"

using controller_impl::WebApiLogin;
using controller_impl::WebApiRequest;

WebApiRequest FakeWebApiRequestFactory::addCannedResponse(const WebApiLogin& login,
                                                          const QString& title, const QString& text)
{
    return start("addCannedResponse", login, {title, text});
}

WebApiRequest FakeWebApiRequestFactory::deleteCannedResponse(const WebApiLogin& login,
                                                             const QString& idHash)
{
    return start("deleteCannedResponse", login, {idHash});
}

WebApiRequest FakeWebApiRequestFactory::updateCannedResponse(const WebApiLogin& login,
                                                             const QString& idHash,
                                                             const QString& title,
                                                             const QString& text)
{
    // The order of the list is what tests compare by position: here 0 is the hash, 1 the title and
    // 2 the text. Adding a response has no hash, so there the title is at 0.
    return start("updateCannedResponse", login, {idHash, title, text});
}

WebApiRequest FakeWebApiRequestFactory::addIpAddress(const WebApiLogin& login,
                                                     const QString& ipAddress,
                                                     const QString& description)
{
    return start("addIpAddress", login, {ipAddress, description});
}

WebApiRequest FakeWebApiRequestFactory::deleteIpAddress(const WebApiLogin& login,
                                                        const QString& ipAddress)
{
    return start("deleteIpAddress", login, {ipAddress});
}

// The client has no parent and the factory keeps no owning pointer to it, so whoever receives the
// result decides when it goes. Deleting it deletes the reply and the job as its children, and the
// QPointers in the record turn null.
WebApiRequest FakeWebApiRequestFactory::start(const QString& operation, const WebApiLogin& login,
                                              const QStringList& arguments)
{
    // As with the real clients, the reply and the job belong to the client.
    auto* client = new QObject;
    auto* reply = new FakeNetworkReply(client);
    auto* job = new WebApiResponseJob(reply, client);
    // The braces fill Request by position, so this order must follow the order of its fields.
    m_requests->append({operation, login, arguments, client, reply});
    return {client, job};
}
