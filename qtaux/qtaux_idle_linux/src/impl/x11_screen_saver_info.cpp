/*
 * Asks the X server for idle time and saver state over one connection, opened when instance() is
 * first called. Both readers go through query(), which refills the one shared m_info buffer on
 * each call and copies the values out.
 */
#include "impl/x11_screen_saver_info.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <memory>

namespace qtaux_idle_linux_impl {

X11ScreenSaverInfo* X11ScreenSaverInfo::instance()
{
    // The outcome is kept for the life of the process, null included: a failed set-up is not tried
    // again.
    static const std::unique_ptr<X11ScreenSaverInfo> info =
        []() -> std::unique_ptr<X11ScreenSaverInfo> {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return nullptr;
        int eventBase = 0;
        int errorBase = 0;
        if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
            XCloseDisplay(display);
            return nullptr;
        }
        // The constructor is private, which std::make_unique could not reach.
        std::unique_ptr<X11ScreenSaverInfo> result(new X11ScreenSaverInfo);
        result->m_display = display;
        result->m_info = XScreenSaverAllocInfo();
        return result;
    }();
    return info.get();
}

X11ScreenSaverInfo::~X11ScreenSaverInfo()
{
    if (m_info)
        XFree(m_info);
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

bool X11ScreenSaverInfo::query(unsigned long& idle, int& state)
{
    auto* display = static_cast<Display*>(m_display);
    auto* info = static_cast<XScreenSaverInfo*>(m_info);
    // A failed XScreenSaverAllocInfo leaves m_info null; the object still exists, but its queries
    // fail here.
    if (!display || !info)
        return false;
    if (!XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        return false;
    idle = info->idle;
    state = info->state;
    return true;
}

std::optional<qint64> X11ScreenSaverInfo::idleMilliseconds()
{
    unsigned long idle = 0;
    int state = 0;
    if (!query(idle, state))
        return std::nullopt;
    return qint64(idle);
}

bool X11ScreenSaverInfo::isScreenSaverOn()
{
    unsigned long idle = 0;
    int state = 0;
    // A failed query counts as off, as does a saver that is disabled.
    return query(idle, state) && state == ScreenSaverOn;
}

} // namespace qtaux_idle_linux_impl
