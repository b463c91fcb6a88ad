/*
 * Abstract base that answers whether the session is locked and declares signals for both changes.
 */
#pragma once

#include <QObject>

namespace qtaux_core_impl {

class UserSessionObserverImpl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isLocked() const = 0;

signals:
    void sessionLocked();
    void sessionUnlocked();
};

} // namespace qtaux_core_impl
