/*
 * Declares a one-shot object that holds the old application-wide sections until its queued signal
 * is due.
 */
#pragma once

#include "config_sections.h"

#include <QObject>
#include <QPointer>

class ApplicationConfig;

namespace application_config_core_impl {

// configUpdated's counterpart of ProfileUpdatedSignalEmitter.
class ConfigUpdatedSignalEmitter : public QObject
{
public:
    ConfigUpdatedSignalEmitter(ApplicationConfig* config, const ConfigSections& oldConfigSections);

private:
    void emitSignal();

    // Turns null when the configuration is destroyed first.
    QPointer<ApplicationConfig> m_config;
    ConfigSections m_oldConfigSections;
};

} // namespace application_config_core_impl
