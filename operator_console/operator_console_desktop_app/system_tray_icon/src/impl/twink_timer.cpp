#include "impl/twink_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace system_tray_icon_impl {

TwinkTimer* TwinkTimer::instance()
{
    // A child of the application: its timer must stop while the event
    // dispatcher still exists.
    static QPointer<TwinkTimer> timer;
    if (!timer)
        timer = new TwinkTimer(QCoreApplication::instance());
    return timer;
}

TwinkTimer::TwinkTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(300);
    connect(m_timer, &QTimer::timeout, this, &TwinkTimer::onService);
    m_timer->start();
}

void TwinkTimer::onService()
{
    m_phase = !m_phase;
    emit timeout();
}

} // namespace system_tray_icon_impl
