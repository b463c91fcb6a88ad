/*
 * Builds, prints and compares the value that describes one chat server. Comparison covers the null
 * flag and each field, and the lists of servers and the selector rely on it to tell whether
 * anything has changed.
 */
#include "chat_web_config.h"

#include "prime/to_string_builder.h"

// A server built here is non-null whatever the arguments are, even with an empty id and zero
// numbers. Only the default constructor leaves the null flag set.
ChatWebConfig::ChatWebConfig(const QString& chatWebId, int metric, int lbf,
                             const NetworkProfileUrlConfig& httpCmdUrlConfig,
                             const NetworkProfileUrlConfig& httpJsUrlConfig,
                             const NetworkProfileUrlConfig& httpsCmdUrlConfig,
                             const NetworkProfileUrlConfig& httpsJsUrlConfig)
    : m_isNull(false)
    , m_chatWebId(chatWebId)
    , m_metric(metric)
    , m_lbf(lbf)
    , m_httpCmdUrlConfig(httpCmdUrlConfig)
    , m_httpJsUrlConfig(httpJsUrlConfig)
    , m_httpsCmdUrlConfig(httpsCmdUrlConfig)
    , m_httpsJsUrlConfig(httpsJsUrlConfig)
{}

// The four URL configurations are printed through their own toString(), so their text is nested
// inside this one.
QString ChatWebConfig::toString() const
{
    ToStringBuilder builder(QStringLiteral("ChatWebConfig"));
    builder.addBool(QStringLiteral("m_isNull"), m_isNull);
    builder.add(QStringLiteral("m_chatWebId"), m_chatWebId);
    builder.addInt(QStringLiteral("m_metric"), m_metric);
    builder.addInt(QStringLiteral("m_lbf"), m_lbf);
    builder.add(QStringLiteral("m_httpCmdUrlConfig"), m_httpCmdUrlConfig.toString());
    builder.add(QStringLiteral("m_httpJsUrlConfig"), m_httpJsUrlConfig.toString());
    builder.add(QStringLiteral("m_httpsCmdUrlConfig"), m_httpsCmdUrlConfig.toString());
    builder.add(QStringLiteral("m_httpsJsUrlConfig"), m_httpsJsUrlConfig.toString());
    return builder.toString();
}

// A server that keeps its id but gets another metric, weight or URL compares as different, which
// makes the selector treat it as an update. A field added to the class has to be added here too,
// or changes to it would go unnoticed.
bool ChatWebConfig::operator==(const ChatWebConfig& other) const
{
    return m_isNull == other.m_isNull && m_chatWebId == other.m_chatWebId &&
           m_metric == other.m_metric && m_lbf == other.m_lbf &&
           m_httpCmdUrlConfig == other.m_httpCmdUrlConfig &&
           m_httpJsUrlConfig == other.m_httpJsUrlConfig &&
           m_httpsCmdUrlConfig == other.m_httpsCmdUrlConfig &&
           m_httpsJsUrlConfig == other.m_httpsJsUrlConfig;
}
