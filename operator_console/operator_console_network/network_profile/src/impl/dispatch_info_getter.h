#pragma once

#include "network_reply_handler.h"

#include <QString>

class NetworkProfileNeeds;
class QNetworkRequest;

namespace network_profile_impl {

// One request to one dispatcher for the account's network profile, over plain
// HTTP. Its result is the inherited `finished`; it deletes itself afterwards.
class DispatchInfoGetter : public NetworkReplyHandler
{
    Q_OBJECT

public:
    // `serialVersionId` -1 sends none.
    DispatchInfoGetter(const QString& dispatcherHost, int serialVersionId, int cdsid,
                       NetworkProfileNeeds* needs);

    void start();

    // The request start() sends (a fresh request id each time).
    QNetworkRequest createRequest() const;

    static constexpr qint64 inactivityTimeoutMillis = 15000;
    // The answers are a few hundred bytes.
    static constexpr qint64 maxReplyBodyBytes = 1024 * 1024;

private:
    QString m_dispatcherHost;
    int m_serialVersionId;
    int m_cdsid;
    NetworkProfileNeeds* m_needs;
};

} // namespace network_profile_impl
