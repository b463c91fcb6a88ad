#pragma once

#include "config_sections.h"

class Profile;

// A profile's sections changed. Listeners compare the classes they care about,
// found with getFrom in the old and the new sections.
class ProfileUpdatedEvent
{
public:
    ProfileUpdatedEvent() = default;
    ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections);

    Profile* profile() const { return m_profile; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    // The profile's sections now, read at the call.
    const ConfigSections& newConfigSections() const;

private:
    Profile* m_profile = nullptr;
    ConfigSections m_oldConfigSections;
};
