/*
 * Builds the form posts that add and delete an IP address, and leaves the login fields, the path
 * and the sending to post() in the base class. Both go to the same path as HTTP POST, so the
 * "method" field is what tells the service which operation is meant.
 */
#include "access_restrictions_web_api.h"

namespace {

const QString kIpAddressesPath = QStringLiteral(
    "/api/account/v1/companies/%1/operators/%2/access-restrictions/messenger/ip-addresses");

} // namespace

AccessRestrictionsWebApi::AccessRestrictionsWebApi(const QString& companyLogin,
                                                   const QString& operatorLogin,
                                                   const QString& operatorPassword, QObject* parent)
    : AccountWebApi(companyLogin, operatorLogin, operatorPassword, parent)
{}

WebApiResponseJob* AccessRestrictionsWebApi::addIpAddress(const QString& ipAddress,
                                                          const QString& description)
{
    return post(
        kIpAddressesPath, QString(),
        {{QStringLiteral("params"), jsonParams({{QStringLiteral("ipAddress"), ipAddress},
                                                {QStringLiteral("description"), description}})},
         {QStringLiteral("human-readable-json"), QStringLiteral("false")},
         {QStringLiteral("method"), QStringLiteral("post")}});
}

WebApiResponseJob* AccessRestrictionsWebApi::deleteIpAddress(const QString& ipAddress)
{
    // The address travels inside "params", not in the path; the path id is therefore null and the
    // path has no "%3".
    return post(kIpAddressesPath, QString(),
                {{QStringLiteral("params"), jsonParams({{QStringLiteral("ipAddress"), ipAddress}})},
                 {QStringLiteral("method"), QStringLiteral("delete")}});
}

#include "moc_access_restrictions_web_api.cpp"
