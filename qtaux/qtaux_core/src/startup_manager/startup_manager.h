#pragma once

// Starts the program with the user's session ("--autostart" on its command line), or stops it.
class StartupManager
{
public:
    static void setAutostartEnabled(bool enabled);
};
