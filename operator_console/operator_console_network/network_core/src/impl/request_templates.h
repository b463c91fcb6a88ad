#pragma once

#include "chat_web_config.h"

#include <QString>

class QNetworkRequest;

namespace network_core_impl {

// The chat server's URLs and the headers every request to it carries. Built
// anew for each request from the selected chat server; the templates carry no
// query and no body, their users add them. A null chat server gives requests
// with an empty URL, which callers test before sending.
class RequestTemplates
{
public:
    // The SSL flag picks the https pair of URL configs; the scheme itself comes
    // from the chosen config's own flag.
    RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName,
                     bool isSslSecured);

    QNetworkRequest jsStreamRequestTemplate() const;
    QNetworkRequest pollRequestTemplate() const;
    QNetworkRequest commandRequestTemplate() const;
    QNetworkRequest fileTransferRequestTemplate() const;

private:
    const NetworkProfileUrlConfig& jsUrlConfig() const;
    const NetworkProfileUrlConfig& cmdUrlConfig() const;
    // The path with the account name as its middle segment.
    QString accountPath(const QString& kind) const;
    QNetworkRequest createRequest(const NetworkProfileUrlConfig& urlConfig, const QString& path,
                                  const char* nullConfigLogText) const;

    ChatWebConfig m_chatWebConfig;
    QString m_accountName;
    bool m_isSslSecured;
};

} // namespace network_core_impl
