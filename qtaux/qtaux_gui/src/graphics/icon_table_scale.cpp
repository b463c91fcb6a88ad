/*
 * Settles the scale an icon table is built for, either handed over beforehand or read from the
 * primary screen on demand. The mutex guards the stored value, so handOver() and take() may run on
 * different threads.
 */
#include "graphics/icon_table_scale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>
#include <QThread>

DpiInfo IconTableScale::fromScreenValues(double logicalDpiX, double logicalDpiY,
                                         double devicePixelRatio)
{
    // A screen with 120.7 DPI and a ratio of 1.5 becomes 120 and 1.0.
    return DpiInfo(int(logicalDpiX), int(logicalDpiY), double(int(devicePixelRatio)));
}

DpiInfo IconTableScale::ofPrimaryScreen()
{
    // QScreen belongs to the GUI thread; another thread must not touch it.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<const QGuiApplication*>(app) || QThread::currentThread() != app->thread())
        return DpiInfo();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DpiInfo();
    return fromScreenValues(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY(),
                            screen->devicePixelRatio());
}

void IconTableScale::handOver()
{
    handOver(ofPrimaryScreen());
}

void IconTableScale::handOver(const DpiInfo& dpiInfo)
{
    QMutexLocker locker(&m_mutex);
    if (!m_handed)
        m_handed = dpiInfo;
}

DpiInfo IconTableScale::take() const
{
    {
        // The inner scope releases the lock before the screen is asked. The fallback value is not
        // stored, so a later handOver() can still set one.
        QMutexLocker locker(&m_mutex);
        if (m_handed)
            return *m_handed;
    }
    return ofPrimaryScreen();
}
