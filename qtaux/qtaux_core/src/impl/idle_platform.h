#pragma once

#include <QtGlobal>

#include <optional>

namespace qtaux_core_impl {

class UserSessionObserverImpl;

// What the desktop tells about idle time, the screen saver and the session
// lock. A platform library installs one when the program links it (the X11 and
// D-Bus layer is qtaux_idle_linux); without one, idle detection counts only the
// program's own input and sees no screen saver and no lock.
class IdlePlatform
{
public:
    virtual ~IdlePlatform() = default;

    // The system's idle time, or nothing when it cannot tell.
    virtual std::optional<qint64> systemIdleMilliseconds() = 0;
    virtual bool isScreenSaverOn() = 0;
    // The process-wide session observer of the platform; owned by the platform.
    virtual UserSessionObserverImpl* userSessionObserver() = 0;
};

// Called once, before the first idle observer is made; the platform lives on.
void installIdlePlatform(IdlePlatform* platform);
// Null while none is installed.
IdlePlatform* idlePlatform();

} // namespace qtaux_core_impl
