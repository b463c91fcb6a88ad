#include "impl/profile_updated_signal_emitter.h"

#include "profile.h"

#include <QTimer>

namespace application_config_core_impl {

ProfileUpdatedSignalEmitter::ProfileUpdatedSignalEmitter(Profile* profile,
                                                         const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{
    QTimer::singleShot(0, this, &ProfileUpdatedSignalEmitter::emitSignal);
}

void ProfileUpdatedSignalEmitter::emitSignal()
{
    if (m_profile) {
        // Classes registered since the change join with their current values,
        // so the old and the new set hold the same classes.
        const ConfigSections oldSections =
            ConfigSections::merged(m_oldConfigSections, m_profile->configSections());
        emit m_profile->profileUpdated(ProfileUpdatedEvent(m_profile, oldSections));
    }
    deleteLater();
}

} // namespace application_config_core_impl
