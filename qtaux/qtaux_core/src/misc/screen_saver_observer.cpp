#include "misc/screen_saver_observer.h"

#include "misc/impl/x11_screen_saver_info.h"

#include <QTimer>

ScreenSaverObserver* ScreenSaverObserver::instance()
{
    static ScreenSaverObserver* observer = [] {
        Source source = [] { return false; };
        if (auto* x11 = qtaux_core_impl::X11ScreenSaverInfo::instance())
            source = [x11] { return x11->isScreenSaverOn(); };
        return new ScreenSaverObserver(source);
    }();
    return observer;
}

ScreenSaverObserver::ScreenSaverObserver(Source source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_screenSaverRunning(m_source())
{
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &ScreenSaverObserver::checkScreenSaverRunning);
    timer->start();
}

void ScreenSaverObserver::checkScreenSaverRunning()
{
    if (m_source() == m_screenSaverRunning)
        return;
    m_screenSaverRunning = !m_screenSaverRunning;
    if (m_screenSaverRunning)
        emit screenSaverStarted();
    else
        emit screenSaverStopped();
}

#include "moc_screen_saver_observer.cpp"
