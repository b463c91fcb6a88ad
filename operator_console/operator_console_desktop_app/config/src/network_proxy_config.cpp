/*
 * Converts the proxy settings to and from a ConfigSectionData tree. The password passes through
 * PasswordScrambler in both directions, and the access type goes through
 * NetworkProxySettingsSource::fromInt(), so an unknown stored number can't end up in the member.
 */
#include "network_proxy_config.h"

#include "misc/password_scrambler.h"

namespace {

const QLatin1String accessTypeKey("m_accessType");
const QLatin1String serverAddressKey("m_proxyServerAddress");
const QLatin1String serverPortKey("m_proxyServerPort");
const QLatin1String userNameKey("m_proxyUserName");
const QLatin1String userPasswordKey("m_proxyUserPasswd");

} // namespace

const QString& NetworkProxyConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("NetworkProxyConfig");
    return name;
}

NetworkProxyConfig::NetworkProxyConfig()
    : ApplicationWideConfigSection(QStringLiteral("connection"))
{
    load(ConfigSectionData());
}

ConfigSectionData NetworkProxyConfig::save() const
{
    ConfigSectionData data;
    data.setInt64(accessTypeKey, int(m_accessType));
    data.setString(serverAddressKey, m_proxyServerAddress);
    // Writes the member's value, from 0 to 65535, so a number outside that range is replaced in
    // the store by its reduced form at the next save.
    data.setInt(serverPortKey, m_proxyServerPort);
    data.setString(userNameKey, m_proxyUserName);
    data.setString(userPasswordKey, PasswordScrambler::scramble(m_proxyUserPasswd));
    return data;
}

// For the port, a stored 65616 becomes 80 (65616 - 65536) and -1 becomes 65535.
void NetworkProxyConfig::load(const ConfigSectionData& data)
{
    // A missing key reads as 0, UseSystemProxySettings, without the critical line that an unknown
    // number causes.
    m_accessType = NetworkProxySettingsSource::fromInt(data.getInt(accessTypeKey, 0));
    m_proxyServerAddress = data.getString(serverAddressKey, QString());
    // Out-of-range ports keep their low 16 bits, as the store always did.
    m_proxyServerPort = quint16(data.getInt(serverPortKey, 0));
    m_proxyUserName = data.getString(userNameKey, QString());
    m_proxyUserPasswd = PasswordScrambler::unscramble(data.getString(userPasswordKey, QString()));
}
