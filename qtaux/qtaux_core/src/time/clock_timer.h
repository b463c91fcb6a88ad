#pragma once

#include <QTimer>

// A QTimer whose time-outs are also due by the program's clock (time/clock.h).
// When the system's timer fires before that clock has moved the whole interval
// on, it waits for the rest: in tests the clock is the test's, so a busy machine
// cannot time out what the test's time says is not yet due. With the system
// clock it behaves as a QTimer. Start and stop it through this type: a start
// through QTimer is not noted, and its time-out then comes as a QTimer's.
class ClockTimer : public QTimer
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent = nullptr);

    void start();
    void start(int msec);
    void stop();
    // Milliseconds left by the program's clock: -1 while stopped, 0 when overdue.
    int remainingMillis() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void fireWhenDue();

    qint64 m_startedAt = 0;
    int m_notedTimerId = -1;
    int m_restTimerId = 0;
};
