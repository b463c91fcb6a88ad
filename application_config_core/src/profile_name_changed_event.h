/*
 * Tells listeners which profile was renamed and its earlier name; the new name is read from the
 * profile.
 */
#pragma once

#include <QString>

class Profile;

class ProfileNameChangedEvent
{
public:
    ProfileNameChangedEvent() = default;
    ProfileNameChangedEvent(Profile* profile, const QString& oldProfileName)
        : m_profile(profile)
        , m_oldProfileName(oldProfileName)
    {}

    Profile* profile() const { return m_profile; }
    const QString& oldProfileName() const { return m_oldProfileName; }

private:
    /* Not owned, and null in a default-made event. */
    Profile* m_profile = nullptr;
    QString m_oldProfileName;
};
