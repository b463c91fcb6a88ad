/*
 * Puts off configUpdated to the event loop: the constructor queues emitSignal(), which signals if
 * the configuration still lives and deletes the emitter either way.
 */
#include "impl/config_updated_signal_emitter.h"

#include "application_config.h"

#include <QTimer>

namespace application_config_core_impl {

ConfigUpdatedSignalEmitter::ConfigUpdatedSignalEmitter(ApplicationConfig* config,
                                                       const ConfigSections& oldConfigSections)
    : m_config(config)
    , m_oldConfigSections(oldConfigSections)
{
    QTimer::singleShot(0, this, &ConfigUpdatedSignalEmitter::emitSignal);
}

void ConfigUpdatedSignalEmitter::emitSignal()
{
    if (m_config) {
        // Classes missing from the old set join with their current values, so both sets pair up.
        const ConfigSections oldSections =
            ConfigSections::merged(m_oldConfigSections, m_config->commonConfigSections());
        emit m_config->configUpdated(ConfigUpdatedEvent(m_config, oldSections));
    }
    deleteLater();
}

} // namespace application_config_core_impl
