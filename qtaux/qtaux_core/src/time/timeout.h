#pragma once

#include <QObject>

// A deadline polled by its owner, optionally spread at random around its
// nominal length so that many clients do not act at the same moment. Measured
// on a monotonic clock, so a change of the system clock does not move it.
class Timeout : public QObject
{
    Q_OBJECT

public:
    // A uniformly distributed 64-bit value.
    using RandomFunction = quint64 (*)();

    explicit Timeout(qint64 timeoutMillis = 0, float dispersion = 0, QObject* parent = nullptr);

    void setTimeoutMillis(qint64 timeoutMillis, float dispersion);
    void setTimeoutSeconds(int seconds, float dispersion);
    void restart();
    // The deadline becomes now + millis - 1: 0 or 1 expires the timeout at once.
    void expireAfterMillis(qint64 millis);
    bool isExpired() const;

    // Process-wide replacement for tests; nullptr restores the real source.
    // Time comes from the process clock (time/clock.h).
    static void setRandomForTesting(RandomFunction random);

private:
    qint64 deadline() const;

    qint64 m_timeoutMillis = 0;
    float m_dispersion = 0;
    qint64 m_start = 0;
    qint64 m_offset = 0;
};
