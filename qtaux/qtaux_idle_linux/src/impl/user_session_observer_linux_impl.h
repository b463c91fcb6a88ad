#pragma once

#include "impl/user_session_observer_impl.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace qtaux_idle_linux_impl {

// The session counts as locked while the desktop's screen saver service says it
// is active or logind's LockedHint is set. Both arrive as notifications; a
// session that is already locked at start counts as unlocked until the next one.
class UserSessionObserverLinuxImpl : public qtaux_core_impl::UserSessionObserverImpl
{
    Q_OBJECT

public:
    static UserSessionObserverLinuxImpl* instance();

    // Without connecting, the object only follows what its slots are told.
    explicit UserSessionObserverLinuxImpl(bool connectToBuses, QObject* parent = nullptr);

    bool isLocked() const override { return m_screenSaverActive || m_lockedHint; }

private slots:
    void onScreenSaverActiveChanged(bool active);
    void onSessionPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                    const QStringList& invalidated);
    void onSessionPathFound(QDBusPendingCallWatcher* watcher);

private:
    void update(bool screenSaverActive, bool lockedHint);

    bool m_screenSaverActive = false;
    bool m_lockedHint = false;
};

} // namespace qtaux_idle_linux_impl
