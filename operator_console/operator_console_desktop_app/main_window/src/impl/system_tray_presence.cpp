/*
 * Decides how a window leaves the screen, from a tray check that tests can override.
 */
#include "impl/system_tray_presence.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace main_window_impl {

namespace {

std::optional<bool>& availableForTesting()
{
    static std::optional<bool> available;
    return available;
}

} // namespace

bool SystemTrayPresence::isAvailable()
{
    // This asks whether an answer was set, not what it is: a stored false is returned too.
    if (availableForTesting())
        return *availableForTesting();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayPresence::hideToTray(QWidget* window)
{
    // Asked on each call, as a tray can appear or vanish while the program runs.
    if (isAvailable())
        window->hide();
    else
        window->showMinimized();
}

void SystemTrayPresence::setAvailableForTesting(std::optional<bool> available)
{
    availableForTesting() = available;
}

} // namespace main_window_impl
