#pragma once

#include <optional>

class QWidget;

namespace main_window_impl {

// Where the desktop shows no system tray, a window hidden "to the tray" could
// never come back: there it is minimised instead.
class SystemTrayPresence
{
public:
    static bool isAvailable();
    // Hides the window, or minimises it where there is no tray.
    static void hideToTray(QWidget* window);

    // Tests choose the answer; nullopt gives the desktop's again.
    static void setAvailableForTesting(std::optional<bool> available);
};

} // namespace main_window_impl
