/*
 * Builds, prints and compares the description of one way to reach a chat server. Whether a value
 * is null depends on the constructor used and not on the contents: the one here clears the flag
 * even if every text is empty, and it checks none of its arguments.
 */
#include "network_profile_url_config.h"

#include "prime/to_string_builder.h"

NetworkProfileUrlConfig::NetworkProfileUrlConfig(const QString& address, int port,
                                                 const QString& hostHeader,
                                                 const QString& pathPrefix, bool isSslSecured)
    : m_isNull(false)
    , m_address(address)
    , m_port(port)
    , m_hostHeader(hostHeader)
    , m_pathPrefix(pathPrefix)
    , m_isSslSecured(isSslSecured)
{}

// Prints every field, the null flag included, so that a null value can be told from one built with
// empty fields.
QString NetworkProfileUrlConfig::toString() const
{
    ToStringBuilder builder(QStringLiteral("NetworkProfileUrlConfig"));
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_address"), m_address);
    builder.addInt(QStringLiteral("m_port"), m_port);
    builder.add(QStringLiteral("m_hostHeader"), m_hostHeader);
    builder.add(QStringLiteral("m_pathPrefix"), m_pathPrefix);
    builder.addBool(QStringLiteral("m_isSslSecured"), m_isSslSecured);
    return builder.toString();
}

// The null flag takes part, so a default value differs from one built with empty texts, port 0 and
// no SSL. A field added to the class must be added here too, or changes to it will go unnoticed.
bool NetworkProfileUrlConfig::operator==(const NetworkProfileUrlConfig& other) const
{
    return m_isNull == other.m_isNull && m_address == other.m_address && m_port == other.m_port &&
           m_hostHeader == other.m_hostHeader && m_pathPrefix == other.m_pathPrefix &&
           m_isSslSecured == other.m_isSslSecured;
}
