#pragma once

#include "profile_name_changed_event.h"
#include "view_context.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QObject>

class MainWindow;
class Profile;

namespace operator_console_app_impl {

// The one place that opens, finds, closes and re-opens the main windows, one
// per open profile, and keeps each profile's active flag in step with its
// window. The program ends when it reports the last window gone; re-opening
// a window never counts as that.
class MainWindowRegistry : public QObject
{
    Q_OBJECT

public:
    // The parent (the application) holds the global actions every window gets.
    explicit MainWindowRegistry(QObject* parent);
    // With another connection than the real one for every window.
    MainWindowRegistry(QObject* parent, const ViewContext::NetworkFactory& createNetwork);

    // The profile's window, made and announced when it has none.
    MainWindow* openMainWindow(Profile* profile);
    void closeAllMainWindows();
    // Builds every window anew, for a new name or a new display language.
    void reopenAllMainWindows();
    void reopenMainWindow(MainWindow* mainWindow);
    // In the order of their profiles.
    QList<MainWindow*> mainWindows() const { return m_mainWindowList.values(); }
    MainWindow* mainWindowOf(Profile* profile) const { return m_mainWindowList.value(profile); }
    // Stores the flag without hearing its own change.
    void setProfileActiveQuietly(Profile* profile, bool active);

signals:
    void mainWindowCreated(MainWindow* mainWindow);
    void lastMainWindowDestroyed();

public slots:
    void raiseAllMainWindows();

private slots:
    void onMainWindowDestroyed(QObject* objMainWindow);
    void onProfileActiveChanged(Profile* profile);
    void onProfileNameChanged(const ProfileNameChangedEvent& event);

private:
    void connectProfileActiveChanged();
    void forgetMainWindow(Profile* profile, MainWindow* mainWindow);

    QObject* m_application;
    QMap<Profile*, MainWindow*> m_mainWindowList;
    ViewContext::NetworkFactory m_createNetwork;
    QMetaObject::Connection m_profileActiveChanged;
};

} // namespace operator_console_app_impl
