#include "impl/login_button_blink_timer.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

namespace left_tool_bar_impl {

namespace {

constexpr int blinkIntervalMs = 400;

} // namespace

LoginButtonBlinkTimer* LoginButtonBlinkTimer::instance()
{
    // A child of the application: its timer must stop while the event
    // dispatcher still exists.
    static QPointer<LoginButtonBlinkTimer> timer;
    if (!timer)
        timer = new LoginButtonBlinkTimer(QCoreApplication::instance());
    return timer;
}

LoginButtonBlinkTimer::LoginButtonBlinkTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(blinkIntervalMs);
    m_timer->setTimerType(Qt::CoarseTimer);
    connect(m_timer, &QTimer::timeout, this, &LoginButtonBlinkTimer::onTimeout);
}

bool LoginButtonBlinkTimer::isActive() const
{
    return m_timer->isActive();
}

void LoginButtonBlinkTimer::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&LoginButtonBlinkTimer::flipped) && !m_timer->isActive())
        m_timer->start();
}

void LoginButtonBlinkTimer::onTimeout()
{
    // No button blinks any more: the clock rests until one connects again.
    if (!isSignalConnected(QMetaMethod::fromSignal(&LoginButtonBlinkTimer::flipped))) {
        m_timer->stop();
        return;
    }
    m_phase = !m_phase;
    emit flipped();
}

} // namespace left_tool_bar_impl
