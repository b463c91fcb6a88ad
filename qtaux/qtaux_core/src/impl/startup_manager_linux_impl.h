#pragma once

#include <QByteArray>
#include <QString>

namespace qtaux_core_impl {

// Autostart as an XDG autostart entry: <config>/autostart/<valueName>.desktop.
class StartupManagerLinuxImpl
{
public:
    static void registerApplication();
    static void unregisterApplication();

    // The application name, else the executable's file name without ".exe"; cached.
    static QString valueName();
    static QString autostartFilePath();
    // The desktop entry that starts `programPath` with "--autostart".
    static QByteArray desktopEntry(const QString& programPath);
    // One argument of an Exec key, quoted so that no character of it is interpreted.
    static QString quoteExecArgument(const QString& argument);
    // A value of the string type, with the escapes of the desktop entry format.
    static QString escapeDesktopString(const QString& value);
};

} // namespace qtaux_core_impl
