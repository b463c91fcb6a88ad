#pragma once

#include "account_web_api.h"

// Creates, updates and deletes the operator's canned responses through the
// account web API. One object per operation; its owner deletes it (deleteLater)
// once the returned job has finished.
class CannedResponsesWebApi : public AccountWebApi
{
    Q_OBJECT

public:
    CannedResponsesWebApi(const QString& companyLogin, const QString& operatorLogin,
                          const QString& operatorPassword, QObject* parent = nullptr);

    // Each sends its request at once; the job is a child of this object.
    WebApiResponseJob* addCannedResponse(const QString& title, const QString& text);
    WebApiResponseJob* updateCannedResponse(const QString& idHash, const QString& title,
                                            const QString& text);
    WebApiResponseJob* deleteCannedResponse(const QString& idHash);
};
