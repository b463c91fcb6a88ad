/*
 * Holds the fields common to the dispatcher answers and renders them as text for logs. A response
 * built from its type alone stays null with zero numbers; the longer constructor is the one that
 * clears the null flag.
 */
#include "impl/dispatch_response.h"

namespace network_profile_impl {

DispatchResponse::DispatchResponse(Type type)
    : m_type(type)
{}

DispatchResponse::DispatchResponse(Type type, const QString& accountName, int serialVersionId,
                                   int timeToLiveSec)
    : m_type(type)
    , m_isNull(false)
    , m_accountName(accountName)
    , m_serialVersionId(serialVersionId)
    , m_timeToLiveSec(timeToLiveSec)
{}

DispatchResponse::~DispatchResponse() = default;

// Takes an int, so that a number outside the enumeration can be shown too: 7 gives "(7) Unknown".
QString DispatchResponse::typeName(int type)
{
    switch (type) {
    case TypeNetworkProfileConfig:
        return QStringLiteral("TypeNetworkProfileConfig");
    case TypeNotModifiedConfig:
        return QStringLiteral("TypeNotModifiedConfig");
    case TypeServerUnavailableErrorConfig:
        return QStringLiteral("TypeServerUnavailableErrorConfig");
    }
    return QLatin1Char('(') + QString::number(type) + QLatin1String(") Unknown");
}

// A null not-modified response reads "DispatchResponse[m_type=TypeNotModifiedConfig,
// m_isNull=true, m_accountName=, m_serialVersionId=0, m_timeToLiveSec=0]".
QString DispatchResponse::toString() const
{
    return QLatin1String("DispatchResponse[m_type=") + typeName(m_type) +
           QLatin1String(", m_isNull=") +
           (m_isNull ? QLatin1String("true") : QLatin1String("false")) +
           QLatin1String(", m_accountName=") + m_accountName +
           QLatin1String(", m_serialVersionId=") + QString::number(m_serialVersionId) +
           QLatin1String(", m_timeToLiveSec=") + QString::number(m_timeToLiveSec) +
           QLatin1Char(']');
}

} // namespace network_profile_impl
