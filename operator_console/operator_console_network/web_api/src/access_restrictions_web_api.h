#pragma once

#include "account_web_api.h"

// Adds and removes blocked IP addresses of the company's messenger through the
// account web API. One object per operation; its owner deletes it (deleteLater)
// once the returned job has finished.
class AccessRestrictionsWebApi : public AccountWebApi
{
    Q_OBJECT

public:
    AccessRestrictionsWebApi(const QString& companyLogin, const QString& operatorLogin,
                             const QString& operatorPassword, QObject* parent = nullptr);

    // Each sends its request at once; the job is a child of this object.
    WebApiResponseJob* addIpAddress(const QString& ipAddress, const QString& description);
    WebApiResponseJob* deleteIpAddress(const QString& ipAddress);
};
