/*
 * Turns adding, changing and deleting a canned response into form posts sent by post() in the base
 * class. Adding goes to the collection path, while the other two append "/%3", which post() fills
 * with the response's id. All three are HTTP POSTs; the "method" field names the operation as
 * post, put or delete.
 */
#include "canned_responses_web_api.h"

namespace {

const QString kCollectionPath =
    QStringLiteral("/api/account/v1/companies/%1/operators/%2/operator-canned-responses");

} // namespace

CannedResponsesWebApi::CannedResponsesWebApi(const QString& companyLogin,
                                             const QString& operatorLogin,
                                             const QString& operatorPassword, QObject* parent)
    : AccountWebApi(companyLogin, operatorLogin, operatorPassword, parent)
{}

WebApiResponseJob* CannedResponsesWebApi::addCannedResponse(const QString& title,
                                                            const QString& text)
{
    return post(
        kCollectionPath, QString(),
        {{QStringLiteral("params"), jsonParams({{QStringLiteral("cannedResponseTitle"), title},
                                                {QStringLiteral("cannedResponseText"), text}})},
         {QStringLiteral("human-readable-json"), QStringLiteral("false")},
         {QStringLiteral("method"), QStringLiteral("post")}});
}

// `idHash` must not be null here or in deleteCannedResponse(), because post() then leaves the "%3"
// in the path unfilled.
WebApiResponseJob* CannedResponsesWebApi::updateCannedResponse(const QString& idHash,
                                                               const QString& title,
                                                               const QString& text)
{
    // The id is sent twice, in the path and as a form field, and encoded separately for each.
    // Title and text both go out on every update, including the one that did not change.
    return post(
        kCollectionPath + QStringLiteral("/%3"), idHash,
        {{QStringLiteral("companyCannedResponseIdHash"), idHash},
         {QStringLiteral("method"), QStringLiteral("put")},
         {QStringLiteral("params"), jsonParams({{QStringLiteral("cannedResponseTitle"), title},
                                                {QStringLiteral("cannedResponseText"), text}})}});
}

WebApiResponseJob* CannedResponsesWebApi::deleteCannedResponse(const QString& idHash)
{
    // No "params" here: the id alone says what to delete.
    return post(kCollectionPath + QStringLiteral("/%3"), idHash,
                {{QStringLiteral("companyCannedResponseIdHash"), idHash},
                 {QStringLiteral("method"), QStringLiteral("delete")}});
}

#include "moc_canned_responses_web_api.cpp"
