#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Tells whether the operator is away: no input for longer than a threshold, the
// screen saver running or the session locked. Polls once a second.
class IdleDetector : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        NotIdle = 0,
        Inactivity = 1,
        ScreenSaver = 2,
        SystemLocked = 3,
    };

    // The raw facts, asked only when the rules reach them, so that an observer
    // is created on first use. The default asks the process-wide observers.
    struct Sources
    {
        std::function<qint64()> idleMilliseconds;
        std::function<bool()> isScreenSaverRunning;
        std::function<bool()> isLocked;
    };

    explicit IdleDetector(QObject* parent = nullptr);
    IdleDetector(const Sources& sources, QObject* parent = nullptr);

    void setInactivityDetectionEnabled(bool enabled) { m_inactivityDetectionEnabled = enabled; }
    void setScreenSaverDetectionEnabled(bool enabled) { m_screenSaverDetectionEnabled = enabled; }
    void setSystemLockDetectionEnabled(bool enabled) { m_systemLockDetectionEnabled = enabled; }
    void setInactivityThresholdSeconds(int seconds) { m_inactivityThresholdSeconds = seconds; }

    bool isIdle() const { return m_state != NotIdle; }
    State state() const { return m_state; }
    QString stateName() const;

signals:
    void idleStateChanged(bool isIdle);

private slots:
    void service();

private:
    static Sources systemSources();

    bool m_inactivityDetectionEnabled = true;
    bool m_screenSaverDetectionEnabled = false;
    bool m_systemLockDetectionEnabled = false;
    State m_state = NotIdle;
    int m_inactivityThresholdSeconds = 900;
    Sources m_sources;
};
