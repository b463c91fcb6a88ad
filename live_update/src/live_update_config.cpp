/*
 * Holds the live-update settings as a plain value that can be copied and compared. The isNull flag
 * separates "not configured" from a config whose fields happen to be empty.
 */
#include "live_update_config.h"

#include "built_in_hosts.h"

// Clears isNull whatever the arguments are, so even empty texts and zero intervals make a config
// that counts as given.
LiveUpdateConfig::LiveUpdateConfig(const QString& applicationName,
                                   const Version& applicationVersion,
                                   const QString& applicationTargetPlatformId,
                                   const QString& liveUpdateServerPath,
                                   const QMap<QString, QString>& extraQueryItems,
                                   int checkUpdateIntervalInSeconds,
                                   int showUpdateAvailableIntervalInSeconds)
    : isNull(false)
    , applicationName(applicationName)
    , applicationVersion(applicationVersion)
    , applicationTargetPlatformId(applicationTargetPlatformId)
    , liveUpdateServerPath(liveUpdateServerPath)
    , extraQueryItems(extraQueryItems)
    , checkUpdateIntervalInSeconds(checkUpdateIntervalInSeconds)
    , showUpdateAvailableIntervalInSeconds(showUpdateAvailableIntervalInSeconds)
{}

QString LiveUpdateConfig::defaultLiveUpdateServerPath()
{
    // There is no "/" at the end; createLiveUpdateRequest() adds it before the command.
    return QStringLiteral("https://") + BuiltInHosts::liveUpdateHost +
           QStringLiteral("/console-update");
}

// A default config differs from one built of empty values by isNull alone. A new field must be
// compared here too, or a change in it would pass as an equal config.
bool LiveUpdateConfig::operator==(const LiveUpdateConfig& other) const
{
    return isNull == other.isNull && applicationName == other.applicationName &&
           applicationVersion == other.applicationVersion &&
           applicationTargetPlatformId == other.applicationTargetPlatformId &&
           liveUpdateServerPath == other.liveUpdateServerPath &&
           extraQueryItems == other.extraQueryItems &&
           checkUpdateIntervalInSeconds == other.checkUpdateIntervalInSeconds &&
           showUpdateAvailableIntervalInSeconds == other.showUpdateAvailableIntervalInSeconds;
}
