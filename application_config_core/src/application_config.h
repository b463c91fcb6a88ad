#pragma once

#include "config_sections.h"
#include "config_updated_event.h"
#include "profile_name_changed_event.h"
#include "profile_updated_event.h"

#include <QList>
#include <QObject>
#include <QString>

class ConfigSection;
class Profile;

// The one process-wide configuration: the application-wide sections and the
// profiles, each with its own sections. Section classes are registered by the
// configuration root and by modules that bring their own; registering a new
// per-profile class reloads every profile from the store (and creates the
// profile "default" when there is none). Every change is written to the store
// at once. Profile signals are relayed through the signals of the same names,
// in the same call; profileDeleted reaches the profile's own listeners first.
// Construct it after the application's organisation and application names are
// set; they fix where the store lies.
class ApplicationConfig : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationConfig(QObject* parent = nullptr);
    // Deletes the profiles without signals.
    ~ApplicationConfig() override;

    // Ends the process when there is no instance.
    static ApplicationConfig* instance();
    // For code that may run before the configuration exists, such as crash handling.
    static bool hasInstance();

    const ConfigSections& commonConfigSections() const { return m_commonConfigSections; }
    // An equal set does nothing; otherwise the set is stored and configUpdated
    // follows on the next pass of the event loop. Used by ConfigSection::saveTo.
    void setCommonConfigSections(const ConfigSections& sections);

    // Adds the classes not registered yet and reads the application-wide sections.
    void registerCommonConfigSections(const ConfigSections& sections);
    // Adds the classes not registered yet; when there are any, reloads every profile.
    void registerProfileConfigSections(const ConfigSections& sections);
    // The same for one class; the section stays the caller's.
    void registerProfileConfigSection(const ConfigSection* section);

    QList<Profile*> profiles() const { return m_profiles; }
    QList<Profile*> activeProfiles() const;
    // Exact, case-sensitive name.
    Profile* findProfile(const QString& name) const;
    // A new profile is stored at once and announced with profileCreated.
    Profile* getOrCreateProfile(const QString& name);
    // Announces the deletion while the object is still valid, deletes it later
    // and removes its group from the store.
    void deleteProfile(const QString& name);
    // Does nothing when the old name is unknown or the new one taken.
    void renameProfile(const QString& oldName, const QString& newName);

signals:
    void profileCreated(Profile* createdProfile);
    void profileDeleted(Profile* deletedProfile);
    void profileNameChanged(ProfileNameChangedEvent event);
    void profileActiveChanged(Profile* profile);
    void profileUpdated(ProfileUpdatedEvent event);
    void configUpdated(ConfigUpdatedEvent event);
    void showOptionsWidgetRequested(Profile* profile, QString configSectionClassName);

private slots:
    void onProfileActiveChanged();

private:
    void reloadProfiles();
    void connectProfileSignals(Profile* profile);
    Profile* createProfile(const QString& name);
    void announceAndDeleteProfile(Profile* profile, const QString& name);

    static ApplicationConfig* s_globalInstance;

    ConfigSections m_commonConfigSections;
    ConfigSections m_profilePrototypes;
    QList<Profile*> m_profiles;
};
