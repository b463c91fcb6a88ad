/*
 * Keeps the profile's earlier sections by value and asks the profile itself for the current ones.
 */
#include "profile_updated_event.h"

#include "profile.h"

ProfileUpdatedEvent::ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{}

const ConfigSections& ProfileUpdatedEvent::newConfigSections() const
{
    return m_profile->configSections();
}
