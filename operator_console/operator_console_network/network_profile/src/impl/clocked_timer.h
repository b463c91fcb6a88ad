#pragma once

#include <QTimer>

namespace network_profile_impl {

// A timer whose remaining time is read from the program's clock, so that the
// count-downs the diagnostics show follow an injected clock in tests.
class ClockedTimer : public QTimer
{
    Q_OBJECT

public:
    explicit ClockedTimer(QObject* parent = nullptr);

    // Starts (or restarts) with that interval and notes the time.
    void startClocked(int msec);
    // Whole seconds until the next timeout, truncated; -1 when not running.
    int remainingSeconds() const;

private:
    qint64 m_startedAt = 0;
};

} // namespace network_profile_impl
