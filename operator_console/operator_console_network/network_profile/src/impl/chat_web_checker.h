#pragma once

#include "chat_web_config.h"
#include "network_reply_handler.h"

#include <QString>

class NetworkProfileNeeds;
class QNetworkRequest;

namespace network_profile_impl {

// One probe of a chat server marked bad: a plain-HTTP GET of its "/check" page.
// A 1x1 GIF image in answer means the server works again. Deletes itself once
// the reply has finished or timed out.
class ChatWebChecker : public NetworkReplyHandler
{
    Q_OBJECT

public:
    ChatWebChecker(const ChatWebConfig& chatWebConfig, NetworkProfileNeeds* needs);

    void start();
    // The request start() sends (a fresh request id each time).
    QNetworkRequest createRequest() const;

    static constexpr qint64 inactivityTimeoutMillis = 15000;
    // The answers are a few hundred bytes.
    static constexpr qint64 maxReplyBodyBytes = 1024 * 1024;

signals:
    void chatWebRevived(const QString& chatWebId);

private slots:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    ChatWebConfig m_chatWebConfig;
    NetworkProfileNeeds* m_needs;
};

} // namespace network_profile_impl
