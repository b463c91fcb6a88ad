/*
 * Translates the stored proxy settings into Qt's process-wide proxy state. They are applied once
 * at construction and again when a configuration update really changes them. After such a change,
 * the open windows whose profile has autologin are disconnected and connected again.
 */
#include "impl/network_proxy_configurator.h"

#include "impl/main_window_registry.h"

#include "application_config.h"
#include "general_config.h"
#include "main_window.h"
#include "network.h"
#include "network_proxy_config.h"
#include "view_context.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace operator_console_app_impl {

NetworkProxyConfigurator::NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
{
    connect(ApplicationConfig::instance(), &ApplicationConfig::configUpdated, this,
            &NetworkProxyConfigurator::onConfigUpdated);
    configure();
}

// Each known case sets both the application proxy and the system switch, so nothing of the former
// choice remains in force.
void NetworkProxyConfigurator::configure()
{
    const NetworkProxyConfig& config = NetworkProxyConfig::getFrom(ApplicationConfig::instance());
    switch (int(config.m_accessType)) {
    case NetworkProxySettingsSource::UseSystemProxySettings:
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
        // Has to follow the reset above, because in Qt setting an application proxy overrides the
        // use of the system settings.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        break;
    case NetworkProxySettingsSource::DirectConnection:
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    case NetworkProxySettingsSource::UseCustomProxy:
        QNetworkProxy::setApplicationProxy(QNetworkProxy(
            QNetworkProxy::HttpProxy, config.m_proxyServerAddress, config.m_proxyServerPort,
            config.m_proxyUserName, config.m_proxyUserPasswd));
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        break;
    // An unknown value is logged and leaves the proxy state as it was.
    default:
        qCritical() << "Unhandled case:" << int(config.m_accessType);
        break;
    }
}

void NetworkProxyConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    // The signal also comes for unrelated settings, and those must not cut the connections.
    if (NetworkProxyConfig::getFrom(event.oldConfigSections())
            .equals(NetworkProxyConfig::getFrom(event.newConfigSections())))
        return;
    // Comes before the loop, so that the new connections already find the new proxy.
    configure();
    // The others use the new proxy at their next login.
    for (MainWindow* window : m_registry->mainWindows()) {
        ViewContext* context = window->viewContext();
        if (!GeneralConfig::getFrom(context->profile()).m_bAutologin)
            continue;
        // A connection that is already up would not move to the new proxy by itself, so it is
        // ended first.
        context->network()->disconnectFromChatServer();
        context->network()->connectToChatServer();
    }
}

} // namespace operator_console_app_impl
