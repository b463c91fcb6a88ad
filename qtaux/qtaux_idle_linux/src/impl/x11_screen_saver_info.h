#pragma once

#include <QtGlobal>

#include <optional>

namespace qtaux_idle_linux_impl {

// The X server's idle time and screen-saver state through the MIT-SCREEN-SAVER
// extension, on a display connection of its own.
class X11ScreenSaverInfo
{
public:
    // Null when there is no X display or it lacks the extension.
    static X11ScreenSaverInfo* instance();

    ~X11ScreenSaverInfo();

    std::optional<qint64> idleMilliseconds();
    bool isScreenSaverOn();

private:
    X11ScreenSaverInfo() = default;
    bool query(unsigned long& idle, int& state);

    void* m_display = nullptr;
    void* m_info = nullptr;
};

} // namespace qtaux_idle_linux_impl
