/*
 * Searches and prints a list of chat servers, walking it from front to back in both cases.
 */
#include "chat_web_config_list.h"

#include <QStringList>

namespace network_profile_impl {

// The scan is linear and the id must match exactly, including case.
ChatWebConfig ChatWebConfigList::findByChatWebId(const QString& chatWebId) const
{
    for (const ChatWebConfig& config : *this) {
        if (config.m_chatWebId == chatWebId)
            return config;
    }
    return ChatWebConfig();
}

QString ChatWebConfigList::toString() const
{
    QStringList printed;
    printed.reserve(size());
    for (const ChatWebConfig& config : *this)
        printed.append(config.toString());
    return QLatin1Char('{') + printed.join(QLatin1String(", ")) + QLatin1Char('}');
}

} // namespace network_profile_impl
