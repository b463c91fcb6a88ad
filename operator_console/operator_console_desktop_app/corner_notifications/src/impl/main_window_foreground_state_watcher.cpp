/*
 * Polls the window state through a timer: a timeout runs onService(), which ends the watching
 * through m_done when the main window is gone or in front.
 */
#include "main_window_foreground_state_watcher.h"

#include "widget_util/widget_util.h"

#include <QTimer>
#include <QWidget>

namespace corner_notifications_impl {

MainWindowForegroundStateWatcher::MainWindowForegroundStateWatcher(QWidget* mainWindow,
                                                                   QObject* parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &MainWindowForegroundStateWatcher::onService);
    m_timer->start();
}

void MainWindowForegroundStateWatcher::onService()
{
    if (m_done)
        return;
    // The QPointer turns null when the main window is destroyed; then the watcher ends without the
    // signal.
    if (!m_mainWindow) {
        m_done = true;
        m_timer->stop();
        deleteLater();
        return;
    }
    if (!WidgetUtil::isForegroundWindow(m_mainWindow))
        return;
    // Once only, also when a tick comes before the deferred deletion.
    m_done = true;
    m_timer->stop();
    // The timer is already stopped and m_done set, so a slot that runs an event loop brings no
    // second signal.
    emit mainWindowRaisedToForeground();
    deleteLater();
}

} // namespace corner_notifications_impl
