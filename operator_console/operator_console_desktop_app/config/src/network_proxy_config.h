#pragma once

#include "config_section.h"
#include "network_proxy_settings_source.h"

// Application-wide: how the program reaches the network.
class NetworkProxyConfig : public ApplicationWideConfigSection<NetworkProxyConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    NetworkProxyConfig();

    // The password is stored scrambled; its XML form is masked.
    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const NetworkProxyConfig&) const = default;

    NetworkProxySettingsSource m_accessType;
    QString m_proxyServerAddress;
    quint16 m_proxyServerPort;
    QString m_proxyUserName;
    // In clear in memory.
    QString m_proxyUserPasswd;
};
