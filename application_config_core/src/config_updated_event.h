/*
 * Pairs a copy of the earlier application-wide sections with a pointer to their owner, so a
 * listener can compare the two.
 */
#pragma once

#include "config_sections.h"

class ApplicationConfig;

// The application-wide sections changed.
class ConfigUpdatedEvent
{
public:
    ConfigUpdatedEvent() = default;
    ConfigUpdatedEvent(ApplicationConfig* applicationConfig,
                       const ConfigSections& oldConfigSections);

    ApplicationConfig* applicationConfig() const { return m_applicationConfig; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    // The application-wide sections now, read at the call.
    const ConfigSections& newConfigSections() const;

private:
    // Not owned; null in a default-made event, on which newConfigSections() must not be called.
    ApplicationConfig* m_applicationConfig = nullptr;
    ConfigSections m_oldConfigSections;
};
