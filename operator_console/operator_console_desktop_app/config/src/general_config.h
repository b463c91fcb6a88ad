/*
 * Holds the general settings as plain public fields that callers read and change directly; save()
 * and load() move them to and from a ConfigSectionData tree, and the constructor starts them at
 * their defaults.
 */
#pragma once

#include "config_section.h"

// Per profile: start-up, presence and tray behaviour of the account's main window.
class GeneralConfig : public ProfileConfigSection<GeneralConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    GeneralConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const GeneralConfig&) const = default;

    // A new field also needs a line in visitKeys(), or it stays uninitialised and is never stored.
    bool m_bAutostart;
    bool m_bAutologin;
    bool m_bHideInSysTray;
    bool m_bShowAwayWhenInactive;
    int m_iShowAwayWhenInactiveMin;
    bool m_bShowAwayWhenLogin;
    bool m_showAwayWhenScreenSaverIsActive;
    bool m_showAwayWhenSystemIsLocked;
    bool m_showNumberOfVisitorsInSystemTrayIcon;
    bool m_bHideWhenMinimized;
    bool m_bHideWhenClose;
    QString m_sendFileDirPath;
};
