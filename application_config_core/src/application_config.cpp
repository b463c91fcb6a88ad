/*
 * Holds the application-wide sections and the list of profiles in memory and brings both into line
 * with the settings store. Registration decides which section classes exist: common sections are
 * read at once, while a new profile class becomes a prototype and triggers a reload that matches
 * the loaded profiles against the stored names. A profile enters the list and is connected before
 * it is announced, and leaves the list before its deletion is announced, so listeners who look it
 * up see the new state.
 */
#include "application_config.h"

#include "config_section.h"
#include "impl/config_updated_signal_emitter.h"
#include "impl/settings_access.h"
#include "profile.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstdlib>

using namespace application_config_core_impl;

namespace {

const QLatin1String commonConfigsGroup("common_configs");

[[noreturn]] void fatal(const char* text)
{
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    qFatal("%s", text);
    // A message handler that returns from a fatal message must not let the process go on.
    std::exit(1);
}

} // namespace

ApplicationConfig* ApplicationConfig::s_globalInstance = nullptr;

ApplicationConfig::ApplicationConfig(QObject* parent)
    : QObject(parent)
{
    if (s_globalInstance)
        fatal("Only one instance of ApplicationConfig is allowed.");
    if (QCoreApplication::organizationName().isEmpty())
        fatal("QCoreApplication::organizationName() is required.");
    if (QCoreApplication::applicationName().isEmpty())
        fatal("QCoreApplication::applicationName() is required.");
    // Set only after the checks, so instance() does not hand out an object whose preconditions
    // failed.
    s_globalInstance = this;
}

ApplicationConfig::~ApplicationConfig()
{
    qDeleteAll(m_profiles);
    m_profiles.clear();
    // Cleared last: instance() still answers while the profiles are being destroyed.
    s_globalInstance = nullptr;
}

ApplicationConfig* ApplicationConfig::instance()
{
    if (!s_globalInstance)
        fatal("s_globalInstance == nullptr");
    return s_globalInstance;
}

bool ApplicationConfig::hasInstance()
{
    return s_globalInstance != nullptr;
}

void ApplicationConfig::setCommonConfigSections(const ConfigSections& sections)
{
    if (sections == m_commonConfigSections)
        return;
    // The old set is moved out before the new one takes its place, because the emitter needs both
    // states. By the time it is created, the new set is already in memory and in the store.
    ConfigSections oldSections = std::move(m_commonConfigSections);
    m_commonConfigSections = sections;
    ConfigSections::saveToSettings(commonConfigsGroup, m_commonConfigSections);
    new ConfigUpdatedSignalEmitter(this, oldSections);
}

void ApplicationConfig::registerCommonConfigSections(const ConfigSections& sections)
{
    // Sections registered earlier keep their place in the merge, but the load that follows reads
    // them again too, so their values come from the store afterwards. No configUpdated is raised
    // here.
    m_commonConfigSections = ConfigSections::merged(m_commonConfigSections, sections);
    ConfigSections::loadFromSettings(commonConfigsGroup, m_commonConfigSections);
}

void ApplicationConfig::registerProfileConfigSections(const ConfigSections& sections)
{
    ConfigSections prototypes = ConfigSections::merged(m_profilePrototypes, sections);
    // The merge only adds classes, so an equal result means that nothing new was registered and
    // the costly reload can be skipped.
    if (prototypes == m_profilePrototypes)
        return;
    // Must precede the reload, which builds and completes the profiles from these prototypes.
    m_profilePrototypes = std::move(prototypes);
    reloadProfiles();
}

void ApplicationConfig::registerProfileConfigSection(const ConfigSection* section)
{
    // The set deletes the sections it is given, so it gets a clone and the caller's section
    // survives.
    registerProfileConfigSections(ConfigSections({section->clone()}));
}

QList<Profile*> ApplicationConfig::activeProfiles() const
{
    QList<Profile*> active;
    for (Profile* profile : m_profiles) {
        if (profile->isActive())
            active.append(profile);
    }
    return active;
}

Profile* ApplicationConfig::findProfile(const QString& name) const
{
    for (Profile* profile : m_profiles) {
        if (profile->profileName() == name)
            return profile;
    }
    return nullptr;
}

Profile* ApplicationConfig::getOrCreateProfile(const QString& name)
{
    if (Profile* profile = findProfile(name))
        return profile;
    return createProfile(name);
}

void ApplicationConfig::deleteProfile(const QString& name)
{
    Profile* profile = findProfile(name);
    if (profile) {
        // Taken out before the announcement, so a listener that calls findProfile with this name
        // no longer gets the dying profile.
        m_profiles.removeOne(profile);
        announceAndDeleteProfile(profile, name);
    } else {
        // No such profile is loaded, but a group of that name may still be in the store.
        removeProfileGroup(name);
    }
}

void ApplicationConfig::renameProfile(const QString& oldName, const QString& newName)
{
    Profile* profile = findProfile(oldName);
    // Renaming a profile to its present name also ends here, since the lookup of the new name
    // finds the profile itself.
    if (!profile || findProfile(newName))
        return;
    profile->rename(newName);
    // The old group goes only once the profile answers to the new name; if the rename did not
    // take, that group is kept.
    if (profile->profileName() == newName)
        removeProfileGroup(oldName);
}

void ApplicationConfig::onProfileActiveChanged()
{
    // sender() is set only during a signal delivery, so a direct call of this slot emits nothing.
    if (auto* profile = qobject_cast<Profile*>(sender()))
        emit profileActiveChanged(profile);
}

// Matches the loaded profiles against the stored names. With A and B loaded and B and C stored, A
// vanishes, B is reloaded and C is added. Names are struck from storedNames as they are matched,
// so what remains after the loop are the profiles still to be added.
void ApplicationConfig::reloadProfiles()
{
    bool readable = false;
    QStringList storedNames = storedProfileNames(&readable);
    QList<Profile*> vanished;
    // Listeners of a reload's profileUpdated may change the list.
    const QList<Profile*> loaded = m_profiles;
    for (Profile* profile : loaded) {
        // Skips a profile that a listener removed earlier in this loop; only the pointer is
        // compared.
        if (!m_profiles.contains(profile))
            continue;
        if (!readable) {
            // An unreadable store lists no profile; that does not make them vanish.
            profile->addMissingSections(m_profilePrototypes);
        } else if (storedNames.removeOne(profile->profileName())) {
            profile->reload(m_profilePrototypes);
        } else {
            m_profiles.removeOne(profile);
            vanished.append(profile);
        }
    }
    for (const QString& name : std::as_const(storedNames)) {
        // The lookup also catches a name repeated in the store and a profile that a listener
        // created during the reload above.
        if (name.isEmpty() || findProfile(name))
            continue;
        // This profile is already stored, so unlike in createProfile it is neither saved nor
        // announced with profileCreated.
        auto* profile = new Profile(name, m_profilePrototypes);
        m_profiles.append(profile);
        connectProfileSignals(profile);
    }
    if (m_profiles.isEmpty())
        createProfile(QStringLiteral("default"));
    // Announced last, when the list is complete: listeners of profileDeleted already see the added
    // profiles or the default one.
    for (Profile* profile : std::as_const(vanished))
        announceAndDeleteProfile(profile, profile->profileName());
}

void ApplicationConfig::connectProfileSignals(Profile* profile)
{
    // Goes through a slot, which adds the profile as the argument; the other signals are passed on
    // with their own arguments.
    connect(profile, &Profile::activeChanged, this, &ApplicationConfig::onProfileActiveChanged);
    connect(profile, &Profile::profileUpdated, this, &ApplicationConfig::profileUpdated);
    connect(profile, &Profile::profileNameChanged, this, &ApplicationConfig::profileNameChanged);
    connect(profile, &Profile::showOptionsWidgetRequested, this,
            &ApplicationConfig::showOptionsWidgetRequested);
}

Profile* ApplicationConfig::createProfile(const QString& name)
{
    auto* profile = new Profile(name, m_profilePrototypes);
    m_profiles.append(profile);
    connectProfileSignals(profile);
    // Saved after connecting, so signals raised by the save are relayed, and before
    // profileCreated, so its listeners come after the save.
    profile->save();
    emit profileCreated(profile);
    return profile;
}

// The caller must have taken the profile out of m_profiles already; nothing here does it.
void ApplicationConfig::announceAndDeleteProfile(Profile* profile, const QString& name)
{
    profile->detach();
    // Relayed here rather than by a connection, so that the profile's own
    // listeners, whenever they connected, hear it before the configuration's.
    emit profile->profileDeleted(profile);
    emit profileDeleted(profile);
    // Deferred, because slots further up the call stack may still be using the profile.
    profile->deleteLater();
    // After the signal, so that listeners still find the profile's stored state.
    removeProfileGroup(name);
}

#include "moc_application_config.cpp"
