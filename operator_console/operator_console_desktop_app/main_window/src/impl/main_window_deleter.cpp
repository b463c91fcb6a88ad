/*
 * Takes a window down in two steps joined by a timer. The first hides and disables the window and
 * ends its connection; the second, run from the event loop, schedules the deletion of the window
 * and of the deleter itself. The caller gets control back before the second step.
 */
#include "impl/main_window_deleter.h"

#include "impl/network_event_handler.h"

#include "main_window.h"
#include "network.h"
#include "view_context.h"

#include "widget_util/widget_util.h"

#include <QDebug>
#include <QTimer>

namespace main_window_impl {

MainWindowDeleter* MainWindowDeleter::startGentleDeletion(MainWindow* mainWindow)
{
    if (mainWindow->isGentleDeletionInProgress()) {
        qCritical() << "Gentle deletion of MainWindow already in progress";
        return nullptr;
    }
    // Set before hide(), so that code set off by the hiding already finds the flag;
    // showOptionsWidget() relies on it to keep the window out of sight.
    mainWindow->setGentleDeletionInProgress();
    mainWindow->hide();
    mainWindow->setDisabled(true);
    auto* deleter = new MainWindowDeleter(mainWindow);
    deleter->start();
    return deleter;
}

MainWindowDeleter::MainWindowDeleter(MainWindow* mainWindow)
    : QObject(nullptr)
    , m_mainWindow(mainWindow)
{}

void MainWindowDeleter::start()
{
    // First, so that going offline neither empties the model nor opens a box.
    delete m_mainWindow->findChild<NetworkEventHandler*>(QStringLiteral("NetworkEventHandler"),
                                                         Qt::FindDirectChildrenOnly);

    // Long enough for the connection to send the logout or the goodbye.
    Network* network = m_mainWindow->viewContext()->network();
    // Even at 0 the timer fires from the event loop, so the window is never deleted inside the
    // closeEvent() that may have led here.
    int waitMillis = 0;
    switch (network->networkState().toInt()) {
    case NetworkState::SteadyOffline:
        break;
    case NetworkState::LoggedIn:
        network->logout();
        waitMillis = 1500;
        break;
    default:
        network->disconnectFromChatServer();
        waitMillis = 500;
        break;
    }

    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(waitMillis);
    connect(timer, &QTimer::timeout, this, &MainWindowDeleter::finalizeDeletion);
    timer->start();
}

void MainWindowDeleter::finalizeDeletion()
{
    if (m_mainWindow) {
        WidgetUtil::closeModalChildWidgets(m_mainWindow);
        m_mainWindow->deleteLater();
    } else {
        qCritical() << "m_mainWindow == nullptr";
    }
    // Deferred because this slot runs from a timer that is the deleter's own child.
    deleteLater();
}

} // namespace main_window_impl
