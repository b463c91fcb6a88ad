#include "misc/user_session_observer.h"

#include "misc/impl/user_session_observer_linux_impl.h"

UserSessionObserver* UserSessionObserver::instance()
{
    static auto* observer =
        new UserSessionObserver(qtaux_core_impl::UserSessionObserverLinuxImpl::instance());
    return observer;
}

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
