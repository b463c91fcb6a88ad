#pragma once

#include <QString>

// Why the dispatchers refused the account, for the user. The texts are plain
// text: show them as such, never as markup.
class ServerUnavailableErrorInfo
{
public:
    ServerUnavailableErrorInfo() = default;
    ServerUnavailableErrorInfo(const QString& accountName, const QString& explanation,
                               const QString& moreInfoUrl)
        : m_accountName(accountName)
        , m_explanation(explanation)
        , m_moreInfoUrl(moreInfoUrl)
    {}

    bool operator==(const ServerUnavailableErrorInfo& other) const = default;

    QString m_accountName;
    QString m_explanation;
    // Empty when the dispatcher gave none.
    QString m_moreInfoUrl;
};
