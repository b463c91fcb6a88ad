/*
 * Keeps the last answer of a source function and signals when a one-second poll finds it changed.
 * The shared instance asks the idle platform, or reports false when there is none.
 */
#include "misc/screen_saver_observer.h"

#include "impl/idle_platform.h"

#include <QTimer>

ScreenSaverObserver* ScreenSaverObserver::instance()
{
    static ScreenSaverObserver* observer = [] {
        Source source = [] { return false; };
        if (auto* platform = qtaux_core_impl::idlePlatform())
            source = [platform] { return platform->isScreenSaverOn(); };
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
