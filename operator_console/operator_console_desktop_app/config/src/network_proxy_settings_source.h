#pragma once

// Where the proxy settings come from; converts to its number for comparisons and storage.
class NetworkProxySettingsSource
{
public:
    enum Value
    {
        // The operating system's proxy configuration.
        UseSystemProxySettings = 0,
        // No proxy.
        DirectConnection = 1,
        // An HTTP proxy with the address, port, user name and password of NetworkProxyConfig.
        UseCustomProxy = 2,
    };

    constexpr NetworkProxySettingsSource(Value value = UseSystemProxySettings)
        : m_value(value)
    {}

    // Numbers other than 0, 1 and 2 give UseSystemProxySettings, after a critical line.
    static NetworkProxySettingsSource fromInt(int intValue);

    constexpr operator int() const { return m_value; }

private:
    Value m_value;
};
