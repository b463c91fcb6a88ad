#pragma once

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

class MainWindowRegistry;

// Applies the proxy settings to the whole program; after a change the
// accounts that log in by themselves connect again through the new proxy.
class NetworkProxyConfigurator : public QObject
{
public:
    NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent);

    void configure();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);

    MainWindowRegistry* m_registry;
};

} // namespace operator_console_app_impl
