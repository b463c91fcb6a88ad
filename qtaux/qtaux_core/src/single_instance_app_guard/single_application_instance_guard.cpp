/*
 * Puts a public face on the implementation object: state queries and outgoing messages go straight
 * to it, and its incoming messages are emitted again as this class's own signal.
 */
#include "single_instance_app_guard/single_application_instance_guard.h"

#include "impl/single_application_instance_guard_impl.h"

using qtaux_core_impl::SingleApplicationInstanceGuardImpl;

SingleApplicationInstanceGuard* SingleApplicationInstanceGuard::instance()
{
    static SingleApplicationInstanceGuard guard;
    return &guard;
}

SingleApplicationInstanceGuard::SingleApplicationInstanceGuard()
    : m_impl(new SingleApplicationInstanceGuardImpl(this))
{
    // The queued connection copies the bytes into an event for this object's thread, so listeners
    // run only after the emitting call has returned.
    connect(m_impl, &SingleApplicationInstanceGuardImpl::messageFromSecondary, this,
            &SingleApplicationInstanceGuard::emitMessageFromSecondary, Qt::QueuedConnection);
}

bool SingleApplicationInstanceGuard::isSecondaryInstance() const
{
    return !m_impl->isPrimaryInstance();
}

void SingleApplicationInstanceGuard::sendMessage(const QByteArray& message)
{
    m_impl->sendMessage(message);
}

void SingleApplicationInstanceGuard::emitMessageFromSecondary(const QByteArray& message)
{
    emit messageFromSecondary(message);
}

#include "moc_single_application_instance_guard.cpp"
