#pragma once

#include "impl/system_network_proxy_settings_watcher.h"

#include "options_widget/options_page.h"

class MCheckBox;
class MGroupBox;

namespace options_dialog_impl {

class ProxyServerSettingsGroupBox;

// The "Proxy Settings" page: how the whole program reaches the network (the
// system's proxy, directly, or a custom HTTP proxy). Application-wide, so
// changes wait for Ok or Apply in every layout. While the page is shown it
// names the proxy the system gives now.
class NetworkProxyOptionsPage : public OptionsPage
{
public:
    explicit NetworkProxyOptionsPage(
        OptionsWidget* optionsWidget,
        SystemNetworkProxySettingsWatcher::SystemProxyQuery systemProxyQuery = {});
    ~NetworkProxyOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    MCheckBox* systemRadioButton() const { return m_system; }
    MCheckBox* directRadioButton() const { return m_direct; }
    MCheckBox* customRadioButton() const { return m_custom; }
    ProxyServerSettingsGroupBox* proxyServerSettingsGroupBox() const { return m_proxyServer; }
    SystemNetworkProxySettingsWatcher* systemProxyWatcher() const { return m_systemProxyWatcher; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    MCheckBox* m_system;
    MCheckBox* m_direct;
    MCheckBox* m_custom;
    ProxyServerSettingsGroupBox* m_proxyServer;
    SystemNetworkProxySettingsWatcher* m_systemProxyWatcher;
};

} // namespace options_dialog_impl
