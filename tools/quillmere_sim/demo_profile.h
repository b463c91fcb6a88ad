#pragma once

#include "application_identity.h"

#include <QString>
#include <QStringList>

// The console's settings for the demo: one profile that logs in to the
// simulated service, written through the console's own configuration classes
// into a private folder that the console is then started with
// (XDG_CONFIG_HOME). Never the user's own settings.
class DemoProfile
{
public:
    // The console's identity, as its application shell sets it: it fixes
    // where the settings store lies below the configuration folder.
    static QString organisationName() { return ApplicationIdentity::organisationName; }
    static QString applicationName() { return ApplicationIdentity::applicationName; }
    static QString profileName() { return QStringLiteral("Demo"); }

    // The folder given to the console as its configuration home: `folder`/config.
    static QString configFolder(const QString& folder);
    // Why the demo may not be written into `folder` (it lies in the user's own
    // configuration home, or holds files of something else), or an empty
    // text when it may.
    static QString refusal(const QString& folder);
    // Why the service may not keep its files in `folder`: it exists and holds
    // more than an earlier demo left there. The folder is made private, so
    // anything else in it would lose its access rights.
    static QString foreignFolderRefusal(const QString& folder);
    // The demo profile's password as an earlier prepare on `folder` stored
    // it; empty without one. Points this process's settings at the folder.
    static QString earlierPassword(const QString& folder);
    // 16 letters and digits from the system's random source.
    static QString randomPassword();

    // The profile of a further account: named after it.
    static QString profileName(const QString& companyLogin)
    {
        return profileName() + QLatin1Char(' ') + companyLogin;
    }

    QString companyLogin;
    // Further accounts of the same operator, a profile each.
    QStringList moreCompanyLogins;
    QString operatorLogin;
    QString operatorPassword;
    quint16 proxyPort = 0;
    QString testCaseOverrides;

    // Makes the configuration folder private, points this process's settings
    // at it and stores the profile, the proxy and the diagnostics there.
    // False (with a message on standard error) when the folder cannot be made.
    bool write(const QString& folder) const;

private:
    // This process's settings (and the console's autostart entry) go to `folder`'s config.
    static void useConfigFolder(const QString& folder);
};
