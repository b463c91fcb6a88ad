#pragma once

#include <QObject>

namespace qtaux_core_impl {
class UserSessionObserverImpl;
}

// Whether the user's session is locked, as the platform reports it.
class UserSessionObserver : public QObject
{
    Q_OBJECT

public:
    static UserSessionObserver* instance();

    explicit UserSessionObserver(qtaux_core_impl::UserSessionObserverImpl* impl,
                                 QObject* parent = nullptr);

    bool isLocked() const;

signals:
    void sessionLocked();
    void sessionUnlocked();

private:
    qtaux_core_impl::UserSessionObserverImpl* m_impl;
};
