/*
 * Maps each profile to its main window and moves both together. Activating a profile opens a
 * window, deactivating it closes the window, and a destroyed window clears the flag. The registry
 * writes the flag itself too, so it does this with its own slot disconnected, or it would answer
 * its own change. Windows that are being replaced are first taken out of the map, and their end
 * then goes unnoticed here.
 */
#include "impl/main_window_registry.h"

#include "application_config.h"
#include "global_actions.h"
#include "main_window.h"
#include "network.h"
#include "profile.h"
#include "view_context.h"
#include "waiting_texts.h"

#include "widget_util/widget_util.h"

#include <QDebug>
#include <QTimer>

namespace operator_console_app_impl {

// The empty factory makes openMainWindow build each ViewContext with its default connection.
MainWindowRegistry::MainWindowRegistry(QObject* parent)
    : MainWindowRegistry(parent, {})
{}

MainWindowRegistry::MainWindowRegistry(QObject* parent,
                                       const ViewContext::NetworkFactory& createNetwork)
    : QObject(parent)
    , m_application(parent)
    , m_createNetwork(createNetwork)
{
    ApplicationConfig* config = ApplicationConfig::instance();
    // A new profile takes the path of a changed flag: one created active gets its window at once,
    // and an inactive one has no window to close.
    connect(config, &ApplicationConfig::profileCreated, this,
            &MainWindowRegistry::onProfileActiveChanged);
    connectProfileActiveChanged();
    connect(config, &ApplicationConfig::profileNameChanged, this,
            &MainWindowRegistry::onProfileNameChanged);
}

// Keeps the connection handle so that exactly this connection can be cut and made again; the one
// from profileCreated to the same slot stays.
void MainWindowRegistry::connectProfileActiveChanged()
{
    m_profileActiveChanged =
        connect(ApplicationConfig::instance(), &ApplicationConfig::profileActiveChanged, this,
                &MainWindowRegistry::onProfileActiveChanged);
}

MainWindow* MainWindowRegistry::openMainWindow(Profile* profile)
{
    if (MainWindow* open = m_mainWindowList.value(profile)) {
        if (!open->isGentleDeletionInProgress())
            return open;
        // Asked for again while it logs out: it ends outside the registry, as
        // a re-opened window does, and a new one takes its place.
        forgetMainWindow(profile, open);
    }
    auto* viewContext = m_createNetwork ? new ViewContext(profile, nullptr, m_createNetwork)
                                        : new ViewContext(profile, nullptr);
    if (m_application)
        viewContext->setGlobalActions(
            m_application->findChild<GlobalActions*>(QString(), Qt::FindDirectChildrenOnly));
    // The context must exist before its window, so it starts without a parent and is handed to the
    // window afterwards.
    MainWindow* window = MainWindow::create(viewContext);
    // The account lives exactly as long as its window.
    viewContext->setParent(window);
    // Registered before the flag changes and before the signal, so a listener that asks for the
    // profile's window already finds this one.
    m_mainWindowList.insert(profile, window);
    connect(window, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
    setProfileActiveQuietly(profile, true);
    emit mainWindowCreated(window);
    return window;
}

// Cuts only the registry's own connection instead of blocking the profile's signals, so other
// listeners still hear the change.
void MainWindowRegistry::setProfileActiveQuietly(Profile* profile, bool active)
{
    disconnect(m_profileActiveChanged);
    profile->setActive(active);
    connectProfileActiveChanged();
}

void MainWindowRegistry::onMainWindowDestroyed(QObject* objMainWindow)
{
    // Compared as objects: the window part of it is already gone.
    Profile* profile = nullptr;
    // The map is keyed by profile, so finding the owner of a window takes a search through the
    // values.
    for (auto it = m_mainWindowList.cbegin(); it != m_mainWindowList.cend(); ++it) {
        if (static_cast<QObject*>(it.value()) == objMainWindow) {
            profile = it.key();
            break;
        }
    }
    if (!profile) {
        qCritical() << "The m_mainWindowList does not contain destroyed MainWindow";
        return;
    }
    setProfileActiveQuietly(profile, false);
    // Must come before the test for an empty map, or the last window would still be counted and
    // its end never announced.
    m_mainWindowList.remove(profile);
    if (m_mainWindowList.isEmpty())
        emit lastMainWindowDestroyed();
}

void MainWindowRegistry::onProfileActiveChanged(Profile* profile)
{
    if (profile->isActive()) {
        openMainWindow(profile);
    } else if (MainWindow* window = m_mainWindowList.value(profile)) {
        // Open again until the operator agrees: the question does not run
        // inside the profile's signal.
        if (window->viewContext()->waitingTexts()->totalCount() > 0) {
            setProfileActiveQuietly(profile, true);
            // Runs once control is back in the event loop. With the window as context object, the
            // call is dropped if the window is destroyed first. If the operator refuses, the
            // profile just stays active, as set above.
            QTimer::singleShot(0, window, [this, window, profile] {
                if (!window->mayCloseMainWindow())
                    return;
                setProfileActiveQuietly(profile, false);
                window->closeMainWindow();
            });
            return;
        }
        // The registry forgets it when it is destroyed.
        window->closeMainWindow();
    }
}

void MainWindowRegistry::onProfileNameChanged(const ProfileNameChangedEvent& event)
{
    if (MainWindow* window = m_mainWindowList.value(event.profile()))
        reopenMainWindow(window);
}

void MainWindowRegistry::forgetMainWindow(Profile* profile, MainWindow* mainWindow)
{
    // Its end is then neither an inactive profile nor the last window.
    m_mainWindowList.remove(profile);
    disconnect(mainWindow, &QObject::destroyed, this, &MainWindowRegistry::onMainWindowDestroyed);
}

// The order matters. The old window is forgotten first, so that its closing neither clears the
// active flag nor reports the last window gone, and so that openMainWindow finds no entry and
// builds a new one. A profile without a registered window is left alone.
void MainWindowRegistry::reopenMainWindow(MainWindow* mainWindow)
{
    Profile* profile = mainWindow->viewContext()->profile();
    if (!m_mainWindowList.contains(profile))
        return;
    forgetMainWindow(profile, mainWindow);
    mainWindow->hide();
    mainWindow->viewContext()->network()->disconnectFromChatServer();
    mainWindow->closeMainWindow();
    openMainWindow(profile);
}

void MainWindowRegistry::reopenAllMainWindows()
{
    // Works on a copy, because each re-opening removes and inserts map entries.
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* window : windows)
        reopenMainWindow(window);
}

void MainWindowRegistry::closeAllMainWindows()
{
    // A copy again, since a window destroyed during the loop takes its entry out of the map.
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* window : windows)
        window->closeMainWindow();
}

void MainWindowRegistry::raiseAllMainWindows()
{
    const QList<MainWindow*> windows = mainWindows();
    for (MainWindow* window : windows)
        WidgetUtil::bringToFront(window);
}

} // namespace operator_console_app_impl
