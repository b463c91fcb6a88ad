#pragma once

#include "config_sections.h"

#include <QObject>
#include <QPointer>

class Profile;

namespace application_config_core_impl {

// Emits the profile's profileUpdated on the next pass of the event loop, after
// the changing call has returned; emitters made in one pass run in order.
// Dropped when the profile is gone by then. Deletes itself.
class ProfileUpdatedSignalEmitter : public QObject
{
public:
    ProfileUpdatedSignalEmitter(Profile* profile, const ConfigSections& oldConfigSections);

private:
    void emitSignal();

    QPointer<Profile> m_profile;
    ConfigSections m_oldConfigSections;
};

} // namespace application_config_core_impl
