#pragma once

#include <QByteArray>
#include <QObject>

namespace qtaux_core_impl {
class SingleApplicationInstanceGuardImpl;
}

// One primary process per user and application. A process started while the primary
// runs is secondary: it may pass a short message (such as "wake_up!") and then quits.
class SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // Created on first use; the application names must be set before that.
    static SingleApplicationInstanceGuard* instance();

    bool isSecondaryInstance() const;
    // Does nothing in the primary.
    void sendMessage(const QByteArray& message);

signals:
    // Arrives on a later turn of the event loop than the message itself.
    void messageFromSecondary(const QByteArray& message);

private slots:
    void emitMessageFromSecondary(const QByteArray& message);

private:
    SingleApplicationInstanceGuard();

    qtaux_core_impl::SingleApplicationInstanceGuardImpl* m_impl;
};
