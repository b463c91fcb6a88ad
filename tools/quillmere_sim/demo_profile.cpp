/*
 * Decides whether a folder may take the demo's settings, and stores there the profiles, proxy and
 * diagnostics the console is started with. refusal only looks at the disk and has to come first,
 * while the environment still names the user's own configuration folder. earlierPassword and write
 * redirect the whole process through useConfigFolder and do not switch it back; both create their
 * Config only after that call. write may be repeated on the same folder: it updates the demo's
 * profiles and removes those no longer wanted.
 */
#include "demo_profile.h"

#include "common_config.h"
#include "config.h"
#include "diagnostics_config.h"
#include "general_config.h"
#include "login_config.h"
#include "misc/file_util.h"
#include "network_proxy_config.h"
#include "profile.h"
#include "startup_manager/startup_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The path with every symbolic link of its existing part resolved, so that a
// folder and a link to it compare equal even before the folder exists.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    // Climbs to the deepest part that exists: for /home/u/link/new/config, with link pointing to
    // /data, missing becomes new, config and the result is /data/new/config. The root is its own
    // parent, which ends the loop.
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    // canonicalFilePath gives an empty text for a path that does not exist.
    if (resolved.isEmpty())
        resolved = existing;
    // The root already ends in a slash and must not get a second one.
    for (const QString& part : std::as_const(missing))
        resolved += (resolved.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return resolved;
}

// The slash keeps neighbours apart: /home/u/.config2 is not inside /home/u/.config. Both paths
// must be resolved already.
bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QString DemoProfile::configFolder(const QString& folder)
{
    return QDir(folder).absoluteFilePath(QStringLiteral("config"));
}

QString DemoProfile::foreignFolderRefusal(const QString& folder)
{
    // What the service, this program and ./dev run put into the folder.
    static const QStringList demoEntries{QStringLiteral("config"), QStringLiteral("service"),
                                         QStringLiteral("quillmere-sim.log"),
                                         QStringLiteral("run.lock")};
    const QFileInfo info(folder);
    if (!info.exists())
        return QString();
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder. Choose another --folder.")
            .arg(QDir::toNativeSeparators(folder));
    // Hidden and system entries count too, and sorting by name makes the message name the same
    // entry each time.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (!demoEntries.contains(entry)) {
            return QStringLiteral("%1 holds files of its own (\"%2\") and would be made "
                                  "private. Choose a new or empty --folder.")
                .arg(QDir::toNativeSeparators(folder), entry);
        }
    }
    return QString();
}

QString DemoProfile::refusal(const QString& folder)
{
    // On Linux this follows XDG_CONFIG_HOME, which useConfigFolder sets: asked after that, it
    // would give the demo's own config folder, and the demo would refuse itself.
    const QString userConfig =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!userConfig.isEmpty()) {
        const QString resolvedUserConfig = resolvedPath(userConfig);
        // The config folder is checked by itself because it may be a link into the user's
        // configuration although the folder around it lies elsewhere.
        for (const QString& path : {resolvedPath(folder), resolvedPath(configFolder(folder))}) {
            if (isInside(path, resolvedUserConfig)) {
                return QStringLiteral("%1 lies in your own configuration folder %2; the demo keeps "
                                      "its settings apart. Choose another --folder.")
                    .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(userConfig));
            }
        }
    }
    return foreignFolderRefusal(folder);
}

QString DemoProfile::randomPassword()
{
    static const QLatin1String alphabet(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString password;
    // bounded excludes its upper limit, so the index runs from 0 to 61 over the 62 characters.
    for (int i = 0; i < 16; ++i)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

void DemoProfile::useConfigFolder(const QString& folder)
{
    const QString config = configFolder(folder);
    // Both before anything reads a setting: the store and the autostart entry
    // the configuration keeps in step must land in the demo's folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // QSettings may have fixed its user path earlier in the process, and then the environment
    // variable no longer moves it. Objects made before this call keep their old file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QCoreApplication::setOrganizationName(organisationName());
    QCoreApplication::setApplicationName(applicationName());
}

QString DemoProfile::earlierPassword(const QString& folder)
{
    // Without an earlier demo the process's settings stay as they were.
    if (!QFileInfo::exists(configFolder(folder)))
        return QString();
    useConfigFolder(folder);
    Config settings(nullptr);
    for (Profile* profile : settings.profiles()) {
        if (profile->profileName() == profileName())
            return LoginConfig::getFrom(profile).m_szOperatorPassword;
    }
    return QString();
}

bool DemoProfile::write(const QString& folder) const
{
    const QString config = configFolder(folder);
    // The outer folder comes first, since config lies in it; a failure stops before any setting is
    // redirected.
    if (!FileUtil::makePrivateDir(folder) || !FileUtil::makePrivateDir(config)) {
        std::fprintf(stderr, "quillmere-sim: cannot make the private folder %s\n",
                     qPrintable(QDir::toNativeSeparators(config)));
        return false;
    }
    useConfigFolder(folder);

    Config settings(nullptr);
    CommonConfig common = CommonConfig::getFrom(&settings);
    common.m_isLaunchWhenOsStartsEnabled = false;
    common.saveTo(&settings);
    StartupManager::setAutostartEnabled(false);
    // rmdir removes only an empty folder, so anything else left in autostart stays.
    QDir(config).rmdir(QStringLiteral("autostart"));

    NetworkProxyConfig proxy = NetworkProxyConfig::getFrom(&settings);
    proxy.m_accessType = NetworkProxySettingsSource::UseCustomProxy;
    proxy.m_proxyServerAddress = QStringLiteral("127.0.0.1");
    proxy.m_proxyServerPort = proxyPort;
    // getFrom starts from what the store holds, so a name and password already there have to be
    // cleared.
    proxy.m_proxyUserName.clear();
    proxy.m_proxyUserPasswd.clear();
    proxy.saveTo(&settings);

    // The console applies the overrides only when started with "--diagnostics".
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(&settings);
    diagnostics.m_applyTestCaseConfig = true;
    diagnostics.m_testCaseConfigData = testCaseOverrides;
    diagnostics.saveTo(&settings);

    QStringList names;
    const auto writeProfile = [&](const QString& name, const QString& account) {
        Profile* profile = settings.getOrCreateProfile(name);
        LoginConfig login = LoginConfig::getFrom(profile);
        login.setCompanyLogin(account);
        login.setOperatorLogin(operatorLogin);
        login.setOperatorPassword(operatorPassword);
        login.m_bRememberPassword = true;
        login.saveTo(profile);
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.m_bAutostart = true;
        general.m_bAutologin = true;
        general.saveTo(profile);
        names.append(name);
    };
    writeProfile(profileName(), companyLogin);
    // An account acme gets the profile "Demo acme" beside "Demo".
    for (const QString& account : moreCompanyLogins)
        writeProfile(profileName(account), account);
    // The demo's profiles alone open when the console starts.
    for (const Profile* other : settings.profiles()) {
        // An account given to an earlier run but not to this one, for example, has left a profile
        // behind that would open too.
        if (!names.contains(other->profileName()))
            settings.deleteProfile(other->profileName());
    }
    return true;
}
