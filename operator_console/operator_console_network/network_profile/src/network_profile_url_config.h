#pragma once

#include <QString>

// How one chat server is reached over one scheme, as a dispatcher describes it.
class NetworkProfileUrlConfig
{
public:
    // The null value.
    NetworkProfileUrlConfig() = default;
    NetworkProfileUrlConfig(const QString& address, int port, const QString& hostHeader,
                            const QString& pathPrefix, bool isSslSecured);

    bool isNull() const { return m_isNull; }
    QString toString() const;

    bool operator==(const NetworkProfileUrlConfig& other) const;
    bool operator!=(const NetworkProfileUrlConfig& other) const { return !(*this == other); }

    bool m_isNull = true;
    QString m_address;
    int m_port = 0;
    // Empty when no Host header is to be sent.
    QString m_hostHeader;
    // Written before every request path as it is; may hold several segments.
    QString m_pathPrefix;
    bool m_isSslSecured = false;
};
