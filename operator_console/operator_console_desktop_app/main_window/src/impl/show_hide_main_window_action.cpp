/*
 * Switches the main window between shown and away, and keeps the action's text in step with it. An
 * event filter on the window refreshes the text, so changes made by other means are noticed too.
 * Text and click both rely on isWindowAway().
 */
#include "impl/show_hide_main_window_action.h"

#include "impl/system_tray_presence.h"
#include "main_window_texts.h"

#include "main_window.h"

#include "widget_util/widget_util.h"

#include <QEvent>

namespace main_window_impl {

ShowHideMainWindowAction::ShowHideMainWindowAction(MainWindow* mainWindow, QObject* parent)
    : QAction(parent)
    , m_mainWindow(mainWindow)
{
    mainWindow->installEventFilter(this);
    connect(this, &QAction::triggered, this, &ShowHideMainWindowAction::onTriggered);
    // The filter reports only later changes, so the first text is set here.
    updateText();
}

bool ShowHideMainWindowAction::isWindowAway() const
{
    // Qt still counts a minimised window as visible, hence the second test.
    return !m_mainWindow->isVisible() || m_mainWindow->isMinimized();
}

void ShowHideMainWindowAction::updateText()
{
    setText(isWindowAway()
                ? MainWindowTexts::showOperatorConsole()
                : MainWindowTexts::hideTo() + QLatin1Char(' ') + MainWindowTexts::systemTray());
}

bool ShowHideMainWindowAction::eventFilter(QObject* watched, QEvent* event)
{
    // A minimised window is away as well as a hidden one.
    if (watched == m_mainWindow &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
         event->type() == QEvent::WindowStateChange))
        updateText();
    // The filter only observes: returning true would keep the event from the window.
    return false;
}

void ShowHideMainWindowAction::onTriggered()
{
    // The state is read at the click, before either branch changes it.
    if (isWindowAway())
        WidgetUtil::bringToFront(m_mainWindow);
    else
        SystemTrayPresence::hideToTray(m_mainWindow);
}

} // namespace main_window_impl
