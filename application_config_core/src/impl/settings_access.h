#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace application_config_core_impl {

// One settings object (QSettings in its native format, user scope) for one
// operation on the store. A writer keeps the store private to the user: the
// settings folder exists with mode 0700 before anything is written, and when
// the writer ends it flushes the store, logs a critical line when that failed
// and sets the file to 0600.
class SettingsAccess
{
public:
    enum Mode
    {
        ForReading,
        ForWriting
    };

    explicit SettingsAccess(Mode mode);
    ~SettingsAccess();
    SettingsAccess(const SettingsAccess&) = delete;
    SettingsAccess& operator=(const SettingsAccess&) = delete;

    QSettings& settings() { return m_settings; }
    // False, after a critical line, when the store exists but cannot be read.
    bool checkReadable();

private:
    Mode m_mode;
    QSettings m_settings;
};

// The distinct first components of the keys under the group, in store order.
// `ok` is set to false when the store cannot be read.
QStringList childGroupNames(const QString& group, bool* ok = nullptr);
void removeSettingsGroup(const QString& group);
QString readSettingsValue(const QString& group, const QString& key, const QString& defaultValue);
void writeSettingsValue(const QString& group, const QString& key, const QString& value);
// Sets the key unless the store holds that value already: QSettings rewrites
// and flushes the whole file for any change, the same value included.
void setChangedValue(QSettings& settings, const QString& key, const QVariant& value);

// QSettings splits groups at "/" and "\", so a name used as one group has "%",
// "/" and "\" percent-encoded; other names stay as they are.
QString encodeGroupName(const QString& name);
QString decodeGroupName(const QString& groupName);

// "profile/" and the encoded name; empty for an empty name, whose group would be
// the one holding every profile.
QString profileGroup(const QString& profileName);
// The decoded names under "profile".
QStringList storedProfileNames(bool* ok = nullptr);
// Removes the profile's group; an empty name removes nothing.
void removeProfileGroup(const QString& profileName);

} // namespace application_config_core_impl
