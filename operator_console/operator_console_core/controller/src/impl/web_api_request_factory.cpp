/*
 * Makes a new web-API client for each request from the login given, and starts the call on it. The
 * methods return the client together with what the call returned, so the caller gets hold of both.
 * As no client is reused, a request always goes out under the login passed with it.
 */
#include "web_api_request_factory.h"

#include "access_restrictions_web_api.h"
#include "canned_responses_web_api.h"

namespace controller_impl {

namespace {

// The client is created without a parent and not deleted in these functions; its pointer reaches
// the caller as the first part of the WebApiRequest.
CannedResponsesWebApi* cannedResponsesClient(const WebApiLogin& login)
{
    return new CannedResponsesWebApi(login.companyLogin, login.operatorLogin,
                                     login.operatorPassword);
}

AccessRestrictionsWebApi* accessRestrictionsClient(const WebApiLogin& login)
{
    return new AccessRestrictionsWebApi(login.companyLogin, login.operatorLogin,
                                        login.operatorPassword);
}

} // namespace

WebApiRequest WebApiRequestFactory::addCannedResponse(const WebApiLogin& login,
                                                      const QString& title, const QString& text)
{
    // Kept in a variable because the same client is needed twice: to make the call and to be
    // returned beside its result.
    auto* client = cannedResponsesClient(login);
    return {client, client->addCannedResponse(title, text)};
}

WebApiRequest WebApiRequestFactory::deleteCannedResponse(const WebApiLogin& login,
                                                         const QString& idHash)
{
    auto* client = cannedResponsesClient(login);
    return {client, client->deleteCannedResponse(idHash)};
}

WebApiRequest WebApiRequestFactory::updateCannedResponse(const WebApiLogin& login,
                                                         const QString& idHash,
                                                         const QString& title, const QString& text)
{
    auto* client = cannedResponsesClient(login);
    return {client, client->updateCannedResponse(idHash, title, text)};
}

WebApiRequest WebApiRequestFactory::addIpAddress(const WebApiLogin& login, const QString& ipAddress,
                                                 const QString& description)
{
    auto* client = accessRestrictionsClient(login);
    return {client, client->addIpAddress(ipAddress, description)};
}

WebApiRequest WebApiRequestFactory::deleteIpAddress(const WebApiLogin& login,
                                                    const QString& ipAddress)
{
    auto* client = accessRestrictionsClient(login);
    // The entry is named by the address itself, whereas a canned response is deleted by its id
    // hash.
    return {client, client->deleteIpAddress(ipAddress)};
}

} // namespace controller_impl
