#pragma once

#include <QObject>

class LiveUpdateConfig;

namespace live_update_impl {
class LiveUpdateImpl;
}

// The process's one live-update service: checks for a newer console on a
// schedule and on request, and tells whether the service announced a critical
// update (this version no longer works with the chat service).
class LiveUpdate : public QObject
{
    Q_OBJECT

public:
    // Created on first use; lives until the application ends it with
    // deleteInstance().
    static LiveUpdate* instance();
    // Frees the service with its network manager and any open offer. The
    // application calls it as it ends, while Qt is still whole: left to the
    // process's exit, the manager's connection thread would outlive Qt. A
    // later instance() starts a fresh service.
    static void deleteInstance();

    ~LiveUpdate() override;

    // The diagnostic overrides "live_update/<member>" apply over it, now and
    // when they change; an equal result changes nothing.
    void configure(const LiveUpdateConfig& config);
    void startManualCheckForUpdate();
    bool isCriticalUpdateDetected() const;

    // The service behind the facade, for the module's windows and for tests.
    live_update_impl::LiveUpdateImpl* impl() const { return m_impl; }

signals:
    void criticalUpdateDetected();
    void applicationQuitRequired();

private:
    LiveUpdate();

    live_update_impl::LiveUpdateImpl* m_impl;
};
