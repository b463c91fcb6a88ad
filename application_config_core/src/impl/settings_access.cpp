/*
 * Runs operations on the settings store through short-lived SettingsAccess objects and turns
 * profile names into group names that do not collide. A writer makes the folder private in its
 * constructor, the function then changes keys through settings(), and the destructor flushes the
 * store and corrects the file mode, so the write has been attempted and its failure logged when
 * the function returns. Profile names are encoded on their way into a group path and decoded when
 * the groups are listed.
 */
#include "impl/settings_access.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace application_config_core_impl {

namespace {

const QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The owner, group and other bits; the "user" bits repeat those that apply to us.
QFileDevice::Permissions modeOf(const QString& path)
{
    // A file of ours with mode 0600 can read back as 0x6600; the mask leaves 0x6000, which equals
    // privateFile.
    return QFile::permissions(path) & QFileDevice::Permissions(0x7077);
}

// Missing folders are made private from the start, so the store is never
// reachable by others, not even between its creation and a later chmod.
bool makeFolderChain(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    // Climbs until a folder exists. At the root, where a path is its own parent, the recursion
    // ends.
    if (parent != info.absoluteFilePath() && !makeFolderChain(parent))
        return false;
    // mkdir also fails when another process has made the folder in the meantime, which serves just
    // as well.
    return QDir().mkdir(path, privateFolder) || QFileInfo(path).isDir();
}

void makeSettingsFolderPrivate(const QString& settingsFile)
{
    const QString folder = QFileInfo(settingsFile).absolutePath();
    if (!makeFolderChain(folder)) {
        qCritical() << "Cannot create the settings folder" << folder;
        return;
    }
    // A folder that was there before keeps its old mode up to this point.
    if (modeOf(folder) != privateFolder && !QFile::setPermissions(folder, privateFolder))
        qCritical() << "Cannot make the settings folder private" << folder;
}

} // namespace

SettingsAccess::SettingsAccess(Mode mode)
    : m_mode(mode)
{
    if (m_mode == ForWriting)
        makeSettingsFolderPrivate(m_settings.fileName());
}

SettingsAccess::~SettingsAccess()
{
    if (m_mode != ForWriting)
        return;
    // Flushed here because an error in QSettings' own destructor could no longer be reported. It
    // must also precede the mode check, as the sync may create the file.
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError) {
        qCritical() << "Cannot write the settings store" << m_settings.fileName() << "status"
                    << int(m_settings.status());
    }
    const QString fileName = m_settings.fileName();
    if (QFile::exists(fileName) && modeOf(fileName) != privateFile &&
        !QFile::setPermissions(fileName, privateFile))
        qCritical() << "Cannot make the settings file private" << fileName;
}

bool SettingsAccess::checkReadable()
{
    if (m_settings.status() == QSettings::NoError)
        return true;
    qCritical() << "Cannot read the settings store" << m_settings.fileName() << "status"
                << int(m_settings.status());
    return false;
}

QStringList childGroupNames(const QString& group, bool* ok)
{
    SettingsAccess access(SettingsAccess::ForReading);
    QSettings& settings = access.settings();
    const bool readable = access.checkReadable();
    // An empty list alone does not tell an empty store from an unreadable one, so the status is
    // passed on.
    if (ok)
        *ok = readable;
    QStringList names;
    settings.beginGroup(group);
    const QStringList keys = settings.allKeys();
    settings.endGroup();
    for (const QString& key : keys) {
        // Under "profile", the key "A/alpha/m_count" gives "A"; the check below adds each name
        // once.
        const QString name = key.section(QLatin1Char('/'), 0, 0);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

void removeSettingsGroup(const QString& group)
{
    SettingsAccess access(SettingsAccess::ForWriting);
    // QSettings takes an empty group here as every key in the store, hence the guard in
    // removeProfileGroup().
    access.settings().remove(group);
}

QString readSettingsValue(const QString& group, const QString& key, const QString& defaultValue)
{
    SettingsAccess access(SettingsAccess::ForReading);
    return access.settings().value(group + QLatin1Char('/') + key, defaultValue).toString();
}

void writeSettingsValue(const QString& group, const QString& key, const QString& value)
{
    SettingsAccess access(SettingsAccess::ForWriting);
    setChangedValue(access.settings(), group + QLatin1Char('/') + key, value);
}

void setChangedValue(QSettings& settings, const QString& key, const QVariant& value)
{
    if (settings.contains(key)) {
        const QVariant stored = settings.value(key);
        if (stored.metaType() == value.metaType() && stored == value)
            return;
        // Read back from the file, numbers and booleans are the texts they were written as.
        const int type = value.metaType().id();
        const bool storedAsText = type == QMetaType::Int || type == QMetaType::UInt ||
                                  type == QMetaType::LongLong || type == QMetaType::ULongLong ||
                                  type == QMetaType::Bool;
        // A stored text "20" matches the int 20, so nothing is written; "020" differs and is
        // replaced.
        if (storedAsText && stored.metaType().id() == QMetaType::QString &&
            stored.toString() == value.toString())
            return;
    }
    settings.setValue(key, value);
}

QString encodeGroupName(const QString& name)
{
    QString encoded;
    encoded.reserve(name.size());
    for (const QChar c : name) {
        // The percent sign is escaped too: "a/b" becomes "a%2Fb", while a name that is literally
        // "a%2Fb" becomes "a%252Fb".
        if (c == QLatin1Char('%'))
            encoded += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            encoded += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            encoded += QLatin1String("%5C");
        else
            encoded += c;
    }
    return encoded;
}

QString decodeGroupName(const QString& groupName)
{
    QString decoded;
    decoded.reserve(groupName.size());
    for (qsizetype i = 0; i < groupName.size(); ++i) {
        // Near the end mid() returns fewer than three characters, which match no escape.
        const QStringView escape = QStringView(groupName).mid(i, 3);
        if (escape.compare(QLatin1String("%25"), Qt::CaseInsensitive) == 0)
            decoded += QLatin1Char('%');
        else if (escape.compare(QLatin1String("%2F"), Qt::CaseInsensitive) == 0)
            decoded += QLatin1Char('/');
        else if (escape.compare(QLatin1String("%5C"), Qt::CaseInsensitive) == 0)
            decoded += QLatin1Char('\\');
        else {
            decoded += groupName.at(i);
            continue;
        }
        // With the loop's own step this skips the whole escape, so decoded text is not read again:
        // "%252F" gives "%2F", not "/".
        i += 2;
    }
    return decoded;
}

QString profileGroup(const QString& profileName)
{
    if (profileName.isEmpty())
        return QString();
    return QLatin1String("profile/") + encodeGroupName(profileName);
}

QStringList storedProfileNames(bool* ok)
{
    QStringList names = childGroupNames(QStringLiteral("profile"), ok);
    for (QString& name : names)
        name = decodeGroupName(name);
    return names;
}

void removeProfileGroup(const QString& profileName)
{
    if (!profileName.isEmpty())
        removeSettingsGroup(profileGroup(profileName));
}

} // namespace application_config_core_impl
