/*
 * Merges two D-Bus sources, the desktop's screen saver and logind, into one locked state. The
 * constructor subscribes to the saver on the session bus and asks logind on the system bus for
 * this process's session; the answer reaches onSessionPathFound, which subscribes to that
 * session's property changes. Each signal slot hands its new value, with the stored value of the
 * other source, to update(), which emits only when the combined state flips.
 */
#include "impl/user_session_observer_linux_impl.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace qtaux_idle_linux_impl {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

} // namespace

UserSessionObserverLinuxImpl* UserSessionObserverLinuxImpl::instance()
{
    // Made on the first call without a parent and not deleted here, so no static destructor takes
    // it down at exit.
    static auto* observer = new UserSessionObserverLinuxImpl(true);
    return observer;
}

UserSessionObserverLinuxImpl::UserSessionObserverLinuxImpl(bool connectToBuses, QObject* parent)
    : qtaux_core_impl::UserSessionObserverImpl(parent)
{
    if (!connectToBuses)
        return;

    QDBusConnection sessionBus = QDBusConnection::sessionBus();
    if (sessionBus.isConnected()) {
        sessionBus.connect(QStringLiteral("org.freedesktop.ScreenSaver"),
                           QStringLiteral("/org/freedesktop/ScreenSaver"),
                           QStringLiteral("org.freedesktop.ScreenSaver"),
                           QStringLiteral("ActiveChanged"), this,
                           SLOT(onScreenSaverActiveChanged(bool)));
    }

    // logind signals on the session's own object path, so find it first, without blocking.
    QDBusConnection systemBus = QDBusConnection::systemBus();
    if (systemBus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kLogindService, QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSessionByPID"));
        // The cast fixes the wire type: QtDBus derives the signature from the C++ type, and logind
        // expects an unsigned 32-bit number where pid_t is signed.
        call << quint32(::getpid());
        // The call gives up after 2000 ms and then finishes with an error. As a child of the
        // observer, the watcher goes away with it if the reply is still pending.
        auto* watcher = new QDBusPendingCallWatcher(systemBus.asyncCall(call, 2000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                &UserSessionObserverLinuxImpl::onSessionPathFound);
    }
}

void UserSessionObserverLinuxImpl::onSessionPathFound(QDBusPendingCallWatcher* watcher)
{
    // Deferred because this slot runs inside the watcher's own signal; the reply can still be read
    // from it below, and the error path needs no clean-up.
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    // Without a session path m_lockedHint stays false, and the lock follows the saver service
    // alone.
    if (reply.isError())
        return;
    QDBusConnection::systemBus().connect(
        kLogindService, reply.value().path(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this,
        SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void UserSessionObserverLinuxImpl::onScreenSaverActiveChanged(bool active)
{
    update(active, m_lockedHint);
}

void UserSessionObserverLinuxImpl::onSessionPropertiesChanged(const QString& interfaceName,
                                                              const QVariantMap& changed,
                                                              const QStringList&)
{
    // The map holds just the properties that changed, so a missing LockedHint means no news, not
    // unlocked.
    const auto it = changed.constFind(QStringLiteral("LockedHint"));
    if (interfaceName != kSessionInterface || it == changed.constEnd())
        return;
    update(m_screenSaverActive, it->toBool());
}

void UserSessionObserverLinuxImpl::update(bool screenSaverActive, bool lockedHint)
{
    // Must be taken before the members are overwritten. With the saver active, a hint going from
    // true to false gives locked before and after, so nothing is emitted.
    const bool wasLocked = isLocked();
    m_screenSaverActive = screenSaverActive;
    m_lockedHint = lockedHint;
    if (isLocked() == wasLocked)
        return;
    if (isLocked())
        emit sessionLocked();
    else
        emit sessionUnlocked();
}

} // namespace qtaux_idle_linux_impl

#include "moc_user_session_observer_linux_impl.cpp"
