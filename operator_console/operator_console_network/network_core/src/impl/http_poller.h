#pragma once

#include "network_reply_handler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace network_core_impl {

class NetworkImpl;

// One poll request: fetches the server's pending script commands up to the
// end marker "top.pollComplete(", hands them on and deletes itself.
class HttpPoller : public NetworkReplyHandler
{
    Q_OBJECT

public:
    static constexpr qint64 timeoutMillis = 15000;

    HttpPoller(NetworkImpl* network, QObject* parent);

    // Without a selected chat server nothing is sent and the poller goes later.
    void sendHttpRequestAndDeleteLater();

signals:
    // After every successful poll, also with no commands: a sign of life.
    void jsCommands(const QStringList& jsCommands);

private slots:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    void onJsCommands(const QList<QString>& jsCommands);

    NetworkImpl* m_network;
};

} // namespace network_core_impl
