/*
 * Keeps one profile's sections in step between memory and the store. The constructor and reload()
 * read the profile's group, save() writes it whole, and setConfigSections() writes just what
 * changed. A change made through setConfigSections() is announced later by an emitter, whereas
 * reload() and rename() emit before they return. With an empty name or after detach(), nothing is
 * written.
 */
#include "profile.h"

#include "config_section.h"
#include "impl/profile_updated_signal_emitter.h"
#include "impl/settings_access.h"
#include "xml_util/xml_content.h"

#include <QDebug>

using namespace application_config_core_impl;

namespace {
const QLatin1String isActiveKey("isActive");
}

Profile::Profile(const QString& name, const ConfigSections& prototypes)
    : m_profileName(name)
    , m_configSections(ConfigSections::merged(ConfigSections(), prototypes))
{
    // An empty name has no group of its own: its path would be the one of all profiles.
    if (m_profileName.isEmpty())
        return;
    const QString group = profileGroup(m_profileName);
    ConfigSections::loadFromSettings(group, m_configSections);
    // Case and outer blanks do not matter, so " FALSE " means inactive, as does any other text but
    // "true". A missing flag counts as active.
    m_isActive =
        readSettingsValue(group, isActiveKey, QStringLiteral("true")).toLower().trimmed() ==
        QLatin1String("true");
}

Profile::~Profile() = default;

void Profile::setActive(bool active)
{
    if (active == m_isActive)
        return;
    m_isActive = active;
    save();
    emit activeChanged();
}

void Profile::save()
{
    if (m_isDetached)
        return;
    if (m_profileName.isEmpty()) {
        qCritical() << "m_profileName.isEmpty()";
        return;
    }
    const QString group = profileGroup(m_profileName);
    ConfigSections::saveToSettings(group, m_configSections);
    writeSettingsValue(group, isActiveKey,
                       m_isActive ? QStringLiteral("true") : QStringLiteral("false"));
}

void Profile::setConfigSections(const ConfigSections& sections)
{
    if (sections == m_configSections)
        return;
    // The comparison above has to come first: given this profile's own sections, the call returns
    // before they are moved away.
    ConfigSections oldSections = std::move(m_configSections);
    m_configSections = sections;
    if (!m_profileName.isEmpty() && !m_isDetached) {
        QList<ConfigSection*> changed;
        for (const ConfigSection* section : m_configSections.sections()) {
            const ConfigSection* old =
                oldSections.findByClassName(section->configSectionClassName());
            if (!old || !old->equals(*section))
                changed.append(section->clone());
        }
        ConfigSections::saveToSettings(profileGroup(m_profileName), ConfigSections(changed));
    }
    new ProfileUpdatedSignalEmitter(this, oldSections);
}

void Profile::reload(const ConfigSections& prototypes)
{
    // Done before the copy is taken, so both sets hold the same classes and a newcomer's prototype
    // values count as its old ones.
    addMissingSections(prototypes);
    const ConfigSections oldSections = m_configSections;
    if (!m_profileName.isEmpty())
        ConfigSections::loadFromSettings(profileGroup(m_profileName), m_configSections);
    if (m_configSections != oldSections)
        emit profileUpdated(ProfileUpdatedEvent(this, oldSections));
}

void Profile::addMissingSections(const ConfigSections& prototypes)
{
    m_configSections = ConfigSections::merged(m_configSections, prototypes);
}

void Profile::rename(const QString& newName)
{
    // An empty name could not be saved, and the old group would be lost with nothing in its place.
    if (newName.isEmpty() || m_isDetached)
        return;
    bool readable = false;
    // Asks the store rather than the loaded profiles, so a name known only there is refused too.
    // When the store cannot be read, a clash cannot be ruled out.
    if (storedProfileNames(&readable).contains(newName) || !readable)
        return;
    const QString oldName = m_profileName;
    m_profileName = newName;
    // The group under the new name is written before the old one is removed.
    save();
    removeProfileGroup(oldName);
    emit profileNameChanged(ProfileNameChangedEvent(this, oldName));
}

void Profile::writeXml(XmlContent& xml) const
{
    xml.openTag(QStringLiteral("profile"));
    m_configSections.writeXml(xml);
    xml.closeTag();
}

void Profile::showOptionsWidget(QString configSectionClassName)
{
    emit showOptionsWidgetRequested(this, configSectionClassName);
}

void Profile::showOptionsWidget()
{
    showOptionsWidget(QString());
}

#include "moc_profile.cpp"
