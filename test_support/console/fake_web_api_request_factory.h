/*
 * Declares a request factory that shares a list with the test. The code under test calls the
 * overridden methods, each of which adds one Request to that list, and the test looks there for
 * what was asked and for the reply to finish. The list belongs to the test, while the objects a
 * record points at belong to the client handed out with the job.
 */
#pragma once

#include "impl/web_api_request_factory.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// The forward declaration is enough for the QPointer below, but a test that calls finishWith() on
// a recorded reply must include fake_network_reply.h itself.
class FakeNetworkReply;

// Records each web-API request (its operation, login and arguments) and hands
// out a client and a job whose reply the test finishes by hand.
class FakeWebApiRequestFactory : public controller_impl::WebApiRequestFactory
{
public:
    // One entry per call, in call order. The operation is the name of the factory method, such as
    // "addIpAddress", and the arguments are its parameters after the login, in the same order.
    struct Request
    {
        QString operation;
        controller_impl::WebApiLogin login;
        QStringList arguments;
        // A guarded pointer, so a test can check that the code under test has dropped its client:
        // it becomes null on deletion instead of dangling.
        QPointer<QObject> client;
        // Becomes null together with the client, its parent, so check it before finishing a reply
        // late in a test.
        QPointer<FakeNetworkReply> reply;
    };

    // The factory lives inside the controller; the test reads through this list.
    explicit FakeWebApiRequestFactory(QList<Request>* requests)
        : m_requests(requests)
    {}

    controller_impl::WebApiRequest addCannedResponse(const controller_impl::WebApiLogin& login,
                                                     const QString& title,
                                                     const QString& text) override;
    controller_impl::WebApiRequest deleteCannedResponse(const controller_impl::WebApiLogin& login,
                                                        const QString& idHash) override;
    controller_impl::WebApiRequest updateCannedResponse(const controller_impl::WebApiLogin& login,
                                                        const QString& idHash, const QString& title,
                                                        const QString& text) override;
    controller_impl::WebApiRequest addIpAddress(const controller_impl::WebApiLogin& login,
                                                const QString& ipAddress,
                                                const QString& description) override;
    controller_impl::WebApiRequest deleteIpAddress(const controller_impl::WebApiLogin& login,
                                                   const QString& ipAddress) override;

private:
    controller_impl::WebApiRequest start(const QString& operation,
                                         const controller_impl::WebApiLogin& login,
                                         const QStringList& arguments);

    // Not owned and not checked for null. It must outlive the factory, because start() appends
    // through it on every request.
    QList<Request>* m_requests;
};
