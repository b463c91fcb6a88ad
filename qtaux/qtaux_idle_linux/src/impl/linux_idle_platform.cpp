#include "impl/idle_platform.h"
#include "impl/user_session_observer_linux_impl.h"
#include "impl/x11_screen_saver_info.h"

namespace qtaux_idle_linux_impl {

namespace {

// The X server's screen-saver extension for idle time and the saver, the
// session bus and logind for the lock.
class LinuxIdlePlatform : public qtaux_core_impl::IdlePlatform
{
public:
    std::optional<qint64> systemIdleMilliseconds() override
    {
        X11ScreenSaverInfo* x11 = X11ScreenSaverInfo::instance();
        return x11 ? x11->idleMilliseconds() : std::nullopt;
    }
    bool isScreenSaverOn() override
    {
        X11ScreenSaverInfo* x11 = X11ScreenSaverInfo::instance();
        return x11 && x11->isScreenSaverOn();
    }
    qtaux_core_impl::UserSessionObserverImpl* userSessionObserver() override
    {
        return UserSessionObserverLinuxImpl::instance();
    }
};

// Linking this library installs the platform before main runs.
[[maybe_unused]] const bool s_installed = [] {
    static LinuxIdlePlatform platform;
    qtaux_core_impl::installIdlePlatform(&platform);
    return true;
}();

} // namespace

} // namespace qtaux_idle_linux_impl
