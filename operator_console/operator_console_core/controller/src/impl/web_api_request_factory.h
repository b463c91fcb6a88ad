#pragma once

#include <QString>

class QObject;
class WebApiResponseJob;

namespace controller_impl {

// The login every account web-API request carries.
struct WebApiLogin
{
    QString companyLogin;
    QString operatorLogin;
    QString operatorPassword;
};

// One started request: the client that sent it (released by the controller
// once the request is over) and the job reporting on it.
struct WebApiRequest
{
    QObject* client = nullptr;
    WebApiResponseJob* job = nullptr;
};

// Where the controller's web-API requests are made: a new client per request.
// Tests replace it to see the arguments and finish the jobs themselves.
class WebApiRequestFactory
{
public:
    virtual ~WebApiRequestFactory() = default;

    virtual WebApiRequest addCannedResponse(const WebApiLogin& login, const QString& title,
                                            const QString& text);
    virtual WebApiRequest deleteCannedResponse(const WebApiLogin& login, const QString& idHash);
    virtual WebApiRequest updateCannedResponse(const WebApiLogin& login, const QString& idHash,
                                               const QString& title, const QString& text);
    virtual WebApiRequest addIpAddress(const WebApiLogin& login, const QString& ipAddress,
                                       const QString& description);
    virtual WebApiRequest deleteIpAddress(const WebApiLogin& login, const QString& ipAddress);
};

} // namespace controller_impl
