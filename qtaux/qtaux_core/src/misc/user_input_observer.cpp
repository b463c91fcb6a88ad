/*
 * Keeps one time stamp of the last input, fed from two sides: an application-wide event filter for
 * this program's own input, and a one-second poll of the system's idle time for input elsewhere.
 * The idle time is the distance from that stamp to now.
 */
#include "misc/user_input_observer.h"

#include "impl/idle_platform.h"
#include "time/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

// The system's idle time has a resolution of its own; a later last-input time
// within this margin is the same input seen again.
constexpr qint64 kInputTimeTolerance = 250;

} // namespace

UserInputObserver* UserInputObserver::instance()
{
    static UserInputObserver* observer = [] {
        SystemIdleSource source;
        if (auto* platform = qtaux_core_impl::idlePlatform())
            source = [platform] { return platform->systemIdleMilliseconds(); };
        return new UserInputObserver(source);
    }();
    return observer;
}

UserInputObserver::UserInputObserver(SystemIdleSource source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_lastInputTime(Clock::monotonicMillis())
{
    // The application object must exist by now, or the filter is not installed and only the poll
    // and noteInput() move the stamp.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &UserInputObserver::service);
    timer->start();
}

qint64 UserInputObserver::idleMilliseconds() const
{
    return Clock::monotonicMillis() - m_lastInputTime;
}

void UserInputObserver::noteInput()
{
    m_lastInputTime = Clock::monotonicMillis();
}

bool UserInputObserver::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        noteInput();
        break;
    default:
        break;
    }
    // The base class returns false, so watched events still reach their receivers.
    return QObject::eventFilter(watched, event);
}

void UserInputObserver::service()
{
    if (!m_source)
        return;
    const std::optional<qint64> systemIdle = m_source();
    if (!systemIdle)
        return;
    const qint64 lastInput = Clock::monotonicMillis() - *systemIdle;
    // The stamp only moves forward here. At time 10000 with a system idle time of 3000 the input
    // was at 7000: a stamp of 6800 stays, one of 6700 is replaced.
    if (lastInput > m_lastInputTime + kInputTimeTolerance)
        m_lastInputTime = lastInput;
}

#include "moc_user_input_observer.cpp"
