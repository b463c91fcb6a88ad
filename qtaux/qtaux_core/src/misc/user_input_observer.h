#pragma once

#include <QObject>

#include <functional>
#include <optional>

// Time since the last keyboard or mouse input. Input from before the observer
// existed does not count: idle time runs from its creation until the first input.
class UserInputObserver : public QObject
{
    Q_OBJECT

public:
    // The system's idle time in milliseconds, or nothing when it cannot tell.
    using SystemIdleSource = std::function<std::optional<qint64>()>;

    static UserInputObserver* instance();

    // Without a system source, only the input events of this program count.
    // Times are read from the process clock (time/clock.h).
    explicit UserInputObserver(SystemIdleSource source, QObject* parent = nullptr);

    qint64 idleMilliseconds() const;
    void noteInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void service();

private:
    SystemIdleSource m_source;
    qint64 m_lastInputTime = 0;
};
