/*
 * Holds the master and its slave windows in one list ordered by activation and replays that order
 * when the master is shown. The event filter sits on every listed window: WindowActivate moves a
 * window to the end of the list, Show of the master schedules showAll(), and Hide of the master
 * hides the others. Slaves have to be added through addSlaveWindow() to take part.
 */
#include "widget_util/window_show_hide_repeater.h"

#include <QDebug>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowShowHideRepeater* WindowShowHideRepeater::instance(QWidget* masterWindow)
{
    // Direct children only, so a repeater belonging to a window nested below this one is not taken
    // for the master's own.
    auto* repeater =
        masterWindow->findChild<WindowShowHideRepeater*>(QString(), Qt::FindDirectChildrenOnly);
    return repeater ? repeater : new WindowShowHideRepeater(masterWindow);
}

WindowShowHideRepeater::WindowShowHideRepeater(QWidget* masterWindow)
    : QObject(masterWindow)
    , m_masterWindow(masterWindow)
    , m_windows{masterWindow}
{
    masterWindow->installEventFilter(this);
}

WindowShowHideRepeater::~WindowShowHideRepeater() = default;

void WindowShowHideRepeater::addSlaveWindow(QWidget* slaveWindow)
{
    if (m_windows.contains(slaveWindow)) {
        qCritical() << "This slaveWindow already added";
        return;
    }
    m_windows.append(slaveWindow);
    slaveWindow->installEventFilter(this);
    // Without this the list would keep a dangling pointer. The address is only compared here,
    // never followed.
    connect(slaveWindow, &QObject::destroyed, this,
            [this, slaveWindow] { m_windows.removeAll(slaveWindow); });
}

bool WindowShowHideRepeater::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: {
        auto* window = static_cast<QWidget*>(watched);
        if (!m_showInProgress && m_windows.contains(window) && m_windows.last() != window) {
            m_windows.removeAll(window);
            m_windows.append(window);
        }
        break;
    }
    case QEvent::Show:
        if (watched == m_masterWindow) {
            // Set before the timer runs, so that the master's own activation on being shown does
            // not move it to the end ahead of the replay.
            m_showInProgress = true;
            QTimer::singleShot(0, this, &WindowShowHideRepeater::showAll);
        }
        break;
    case QEvent::Hide:
        // A Hide that arrives while the master is minimised leaves the slaves as they are.
        if (watched == m_masterWindow && !m_masterWindow->isMinimized()) {
            for (QWidget* window : std::as_const(m_windows)) {
                if (window != m_masterWindow)
                    window->hide();
            }
        }
        break;
    default:
        break;
    }
    return false;
}

// In list order, so the window activated last ends on top and active; the
// activations made here do not reorder the list.
void WindowShowHideRepeater::showAll()
{
    // Works on a copy, because handlers run by showing a window may change m_windows.
    const QList<QWidget*> windows = m_windows;
    for (QWidget* window : windows) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    m_showInProgress = false;
}
