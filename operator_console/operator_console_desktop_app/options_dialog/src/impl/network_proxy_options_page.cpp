/*
 * Lets the user choose between the system's proxy, a direct connection and a custom proxy, and
 * keeps the choice in the application's configuration rather than in a profile. Three radio
 * buttons hold the access type; load() and save() handle it here and pass the same section on to a
 * nested group box for the custom proxy's fields. A watcher, started when the page is shown and
 * stopped when it is hidden, supplies the text that adjustControls() puts into the system button's
 * label.
 */
#include "impl/network_proxy_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"
#include "impl/proxy_server_settings_group_box.h"

#include "application_config.h"
#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "network_proxy_config.h"

#include <QVBoxLayout>

#include <utility>

namespace options_dialog_impl {

// systemProxyQuery is moved into the watcher by the initializer list, so the body must not use it.
NetworkProxyOptionsPage::NetworkProxyOptionsPage(
    OptionsWidget* optionsWidget,
    SystemNetworkProxySettingsWatcher::SystemProxyQuery systemProxyQuery)
    : OptionsPage(optionsWidget, nullptr)
    // Its label names the system's proxy and is rebuilt by adjustControls().
    , m_system(new MCheckBox(MCheckBox::RadioButtonMode, this))
    , m_direct(new MCheckBox(MCheckBox::RadioButtonMode,
                             OptionsDialogTexts::directConnectionToInternet(), this))
    , m_custom(new MCheckBox(MCheckBox::RadioButtonMode,
                             OptionsDialogTexts::useCustomProxyForPlainConnections(), this))
    , m_proxyServer(new ProxyServerSettingsGroupBox(this))
    , m_systemProxyWatcher(new SystemNetworkProxySettingsWatcher(this, std::move(systemProxyQuery)))
{
    setIcon(OptionsDialogIcons::instance().networkProxy);
    setTitle(OptionsDialogTexts::proxySettings());
    setConfigSectionClassName(NetworkProxyConfig::staticConfigSectionClassName());
    setSaveMode(DeferredSaveMode);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);
    // The radio buttons share one parent, the group, so they uncheck each other.
    layout->addWidget(
        OptionGroup::createHolding(OptionsDialogTexts::proxySettingsCommonToAllProfiles(),
                                   {m_system, m_direct, m_custom}, this));
    layout->addWidget(m_proxyServer);
    layout->addStretch();

    // Only the radio buttons are watched directly; the group box reports edits of its fields
    // through its own signal.
    watchControls({m_system, m_direct, m_custom});
    connect(m_proxyServer, &ProxyServerSettingsGroupBox::changed, this,
            &NetworkProxyOptionsPage::onOptionChanged);
    // What the system gives is no change of the page.
    connect(m_systemProxyWatcher, &SystemNetworkProxySettingsWatcher::changed, this,
            &NetworkProxyOptionsPage::adjustControls);
    // Gives m_system its label, which it was constructed without, and sets whether the proxy
    // fields are enabled.
    adjustControls();
}

NetworkProxyOptionsPage::~NetworkProxyOptionsPage() = default;

void NetworkProxyOptionsPage::adjustControls()
{
    auto* label = new MLabel(OptionsDialogTexts::useSystemProxySettings() + QLatin1String(" - ") +
                             m_systemProxyWatcher->text());
    label->setElided(true);
    m_system->setLabel(label);
    // Under the other choices the fields are disabled but not cleared, so save() still stores what
    // they hold.
    m_proxyServer->setEnabled(m_custom->isChecked());
}

void NetworkProxyOptionsPage::load()
{
    const NetworkProxyConfig& config = NetworkProxyConfig::getFrom(ApplicationConfig::instance());
    switch (int(config.m_accessType)) {
    case NetworkProxySettingsSource::DirectConnection:
        m_direct->setChecked(true);
        break;
    case NetworkProxySettingsSource::UseCustomProxy:
        m_custom->setChecked(true);
        break;
    // An access type other than the two above ends here, so an unexpected stored value selects the
    // system's proxy.
    default:
        m_system->setChecked(true);
        break;
    }
    // Done for each access type, so the fields show the stored custom proxy even while they are
    // disabled.
    m_proxyServer->load(config);
    adjustControls();
}

void NetworkProxyOptionsPage::save()
{
    // The access type is assigned only for the direct and the custom choice; otherwise it keeps
    // the value a new section is constructed with.
    NetworkProxyConfig config;
    // With no radio button checked the system's settings apply, as by default.
    if (!m_system->isChecked() && m_direct->isChecked())
        config.m_accessType = NetworkProxySettingsSource::DirectConnection;
    else if (!m_system->isChecked() && m_custom->isChecked())
        config.m_accessType = NetworkProxySettingsSource::UseCustomProxy;
    m_proxyServer->save(config);
    config.saveTo(ApplicationConfig::instance());
}

void NetworkProxyOptionsPage::showEvent(QShowEvent* event)
{
    // This override replaces the base class's handler, so the event has to be passed on to it.
    OptionsPage::showEvent(event);
    m_systemProxyWatcher->start();
}

void NetworkProxyOptionsPage::hideEvent(QHideEvent* event)
{
    OptionsPage::hideEvent(event);
    m_systemProxyWatcher->stop();
}

} // namespace options_dialog_impl
