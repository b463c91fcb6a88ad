#pragma once

#include "network_profile_url_config.h"

#include <QString>

// One chat server of the account as the dispatchers name it. The null value
// means that no chat server is selected.
class ChatWebConfig
{
public:
    // The null value.
    ChatWebConfig() = default;
    ChatWebConfig(const QString& chatWebId, int metric, int lbf,
                  const NetworkProfileUrlConfig& httpCmdUrlConfig,
                  const NetworkProfileUrlConfig& httpJsUrlConfig,
                  const NetworkProfileUrlConfig& httpsCmdUrlConfig,
                  const NetworkProfileUrlConfig& httpsJsUrlConfig);

    bool isNull() const { return m_isNull; }
    QString toString() const;

    bool operator==(const ChatWebConfig& other) const;
    bool operator!=(const ChatWebConfig& other) const { return !(*this == other); }

    bool m_isNull = true;
    QString m_chatWebId;
    // Lower is preferred.
    int m_metric = 0;
    // Load-balancing weight among the servers of the lowest metric.
    int m_lbf = 0;
    NetworkProfileUrlConfig m_httpCmdUrlConfig;
    NetworkProfileUrlConfig m_httpJsUrlConfig;
    NetworkProfileUrlConfig m_httpsCmdUrlConfig;
    NetworkProfileUrlConfig m_httpsJsUrlConfig;
};
