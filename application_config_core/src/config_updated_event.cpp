/*
 * Carries the application-wide sections as they were before a change and asks the configuration
 * for the current ones on demand.
 */
#include "config_updated_event.h"

#include "application_config.h"

ConfigUpdatedEvent::ConfigUpdatedEvent(ApplicationConfig* applicationConfig,
                                       const ConfigSections& oldConfigSections)
    : m_applicationConfig(applicationConfig)
    , m_oldConfigSections(oldConfigSections)
{}

const ConfigSections& ConfigUpdatedEvent::newConfigSections() const
{
    return m_applicationConfig->commonConfigSections();
}
