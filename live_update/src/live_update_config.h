#pragma once

#include "prime/version.h"

#include <QMap>
#include <QString>

// The settings of the live-update service, from which its requests are built.
// A default-constructed config is null and schedules nothing.
class LiveUpdateConfig
{
public:
    LiveUpdateConfig() = default;
    LiveUpdateConfig(const QString& applicationName, const Version& applicationVersion,
                     const QString& applicationTargetPlatformId,
                     const QString& liveUpdateServerPath,
                     const QMap<QString, QString>& extraQueryItems,
                     int checkUpdateIntervalInSeconds, int showUpdateAvailableIntervalInSeconds);

    // The built-in service: "https://" + BuiltInHosts::liveUpdateHost +
    // "/console-update".
    static QString defaultLiveUpdateServerPath();

    bool operator==(const LiveUpdateConfig& other) const;
    bool operator!=(const LiveUpdateConfig& other) const { return !(*this == other); }

    bool isNull = true;
    QString applicationName;
    Version applicationVersion;
    // Sent as "target-platform".
    QString applicationTargetPlatformId;
    // Only https is accepted, except for a path set through the test-case override.
    QString liveUpdateServerPath;
    // Further items of get-update-info, sent in key order.
    QMap<QString, QString> extraQueryItems;
    int checkUpdateIntervalInSeconds = 0;
    // The least time between two automatic offers of the same update.
    int showUpdateAvailableIntervalInSeconds = 0;
};
