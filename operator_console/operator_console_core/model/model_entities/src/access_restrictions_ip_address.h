#pragma once

#include <QString>

// One blocked IP address with the description the server keeps for it.
class AccessRestrictionsIpAddress
{
public:
    AccessRestrictionsIpAddress() = default;
    AccessRestrictionsIpAddress(const QString& ipAddress, const QString& description)
        : m_isNull(false)
        , m_ipAddress(ipAddress)
        , m_description(description)
    {}

    bool isNull() const { return m_isNull; }
    const QString& ipAddress() const { return m_ipAddress; }
    const QString& description() const { return m_description; }

private:
    bool m_isNull = true;
    QString m_ipAddress;
    QString m_description;
};
