#pragma once

#include "application_config.h"
#include "prime/version.h"

#include <QString>

// The console's configuration: its section classes, its version and platform
// id. The first instance() call loads every profile (or creates "default") and
// makes the user's autostart entry follow the stored setting.
class Config : public ApplicationConfig
{
    Q_OBJECT

public:
    // Created on the first call, as a child of the application object, whose
    // organisation and application names must be set by then.
    static Config* instance();

    explicit Config(QObject* parent);
    ~Config() override;

    const Version& applicationVersion() const { return m_applicationVersion; }
    const QString& applicationTargetPlatformId() const { return m_applicationTargetPlatformId; }

    // The settings key of the password scrambler's first seed; the program never writes it.
    static QString passwordScramblerFirstSeedKey();

private:
    Version m_applicationVersion;
    QString m_applicationTargetPlatformId;
};
