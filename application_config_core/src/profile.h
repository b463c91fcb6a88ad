#pragma once

#include "config_sections.h"
#include "profile_name_changed_event.h"
#include "profile_updated_event.h"

#include <QObject>
#include <QString>

class XmlContent;

// The settings of one operator account: one section of every class registered
// per profile, and the active flag (set while the profile's main window is
// open). Stored under "profile/" and the name; every change reaches the store
// at once. Owned by ApplicationConfig; create, rename and delete profiles there.
class Profile : public QObject
{
    Q_OBJECT

public:
    // Loads the sections and the flag from the store; classes the store lacks
    // take the prototypes' values.
    Profile(const QString& name, const ConfigSections& prototypes);
    ~Profile() override;

    const QString& profileName() const { return m_profileName; }
    const ConfigSections& configSections() const { return m_configSections; }
    bool isActive() const { return m_isActive; }

    // A change saves the whole profile and emits activeChanged().
    void setActive(bool active);
    void save();
    // Writes only the sections that changed; profileUpdated follows on the next
    // pass of the event loop. Used by ConfigSection::saveTo.
    void setConfigSections(const ConfigSections& sections);
    // Adds the classes registered since and re-reads every section; emits
    // profileUpdated at once when that changed anything.
    void reload(const ConfigSections& prototypes);
    // Refused, silently, when the store already holds the new name.
    void rename(const QString& newName);

    // The element "profile" with the sections' XML form; passwords masked.
    void writeXml(XmlContent& xml) const;

public slots:
    void showOptionsWidget(QString configSectionClassName);
    void showOptionsWidget();

signals:
    void profileUpdated(ProfileUpdatedEvent event);
    void activeChanged();
    void showOptionsWidgetRequested(Profile* profile, QString configSectionClassName);
    void profileDeleted(Profile* thisProfile);
    void profileNameChanged(ProfileNameChangedEvent event);

private:
    friend class ApplicationConfig;

    // The classes registered since join at their prototype values; nothing is read.
    void addMissingSections(const ConfigSections& prototypes);
    // Out of the configuration: the profile lives on until its deferred deletion but
    // no longer writes the store, which would bring its removed group back.
    void detach() { m_isDetached = true; }

    QString m_profileName;
    ConfigSections m_configSections;
    bool m_isActive = true;
    bool m_isDetached = false;
};
