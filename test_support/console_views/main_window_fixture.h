#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class FakeNetwork;
class MainWindow;
class Profile;
class QObject;
class TestGlobalActions;
class ViewContext;

// One open profile with the console's own main window over a fake
// connection, opened as the registry of main windows opens it: a profile of
// the console's configuration, its view context with test global actions,
// and the window built whole, shown unless the profile hides it in the tray.
class MainWindowFixture
{
public:
    // Must take `parent` as the connection's parent.
    using NetworkFactory = std::function<FakeNetwork*(QObject* parent)>;
    // Settings stored before the window is built.
    using Preparation = std::function<void(Profile* profile)>;

    explicit MainWindowFixture(const Preparation& prepare = {},
                               const NetworkFactory& createNetwork = {});
    // Deletes the window, unless something else did, then the profile.
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    Profile* profile() const { return m_profile; }
    const QString& profileName() const { return m_profileName; }
    // Null once the window is gone.
    FakeNetwork* network() const;
    ViewContext* context() const;
    MainWindow* window() const { return m_window; }
    TestGlobalActions* globalActions() const { return m_globalActions.get(); }

    void logIn(qint64 mySessionId, int presenceStatus = 1);
    void createRoom(qint64 roomId, bool talker = true);
    void openInvitation(qint64 visitorId, bool pending);
    // Deletes the window and its context now.
    void closeWindow();

private:
    QString m_profileName;
    Profile* m_profile;
    std::unique_ptr<TestGlobalActions> m_globalActions;
    QPointer<FakeNetwork> m_network;
    QPointer<ViewContext> m_context;
    QPointer<MainWindow> m_window;
};
