/*
 * Forwards the lock state and the lock signals of a platform implementation. The shared instance
 * picks that implementation once, on first use, and falls back to one that reports unlocked when
 * there is no platform or the platform offers no observer.
 */
#include "misc/user_session_observer.h"

#include "impl/idle_platform.h"
#include "impl/user_session_observer_impl.h"

namespace {

// Without a platform the session never counts as locked.
class UnknownSessionObserverImpl : public qtaux_core_impl::UserSessionObserverImpl
{
public:
    bool isLocked() const override { return false; }
};

} // namespace

UserSessionObserver* UserSessionObserver::instance()
{
    static auto* observer = [] {
        qtaux_core_impl::IdlePlatform* platform = qtaux_core_impl::idlePlatform();
        qtaux_core_impl::UserSessionObserverImpl* impl =
            platform ? platform->userSessionObserver() : nullptr;
        return new UserSessionObserver(impl ? impl : new UnknownSessionObserverImpl);
    }();
    return observer;
}

// The implementation must not be null and must outlive this object: isLocked() calls through the
// pointer unchecked, and nothing here deletes it.
UserSessionObserver::UserSessionObserver(qtaux_core_impl::UserSessionObserverImpl* impl,
                                         QObject* parent)
    : QObject(parent)
    , m_impl(impl)
{
    connect(m_impl, &qtaux_core_impl::UserSessionObserverImpl::sessionLocked, this,
            &UserSessionObserver::sessionLocked);
    connect(m_impl, &qtaux_core_impl::UserSessionObserverImpl::sessionUnlocked, this,
            &UserSessionObserver::sessionUnlocked);
}

bool UserSessionObserver::isLocked() const
{
    return m_impl->isLocked();
}

#include "moc_user_session_observer.cpp"
