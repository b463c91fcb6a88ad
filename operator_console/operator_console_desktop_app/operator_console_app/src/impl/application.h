#pragma once

#include "profile_manager_widget.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QString>

class QIcon;

namespace operator_console_app_impl {

class GlobalActionsImpl;
class MainWindowRegistry;

// The console's application object. Its constructor runs the whole start-up:
// identity, display language, command line, the one-instance check, style,
// certificates, the program-wide objects and the profiles' main windows. The
// event loop ends only when the last main window is gone.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Every window's icon from the end of the start on: after the first main
    // window's first frame.
    static const QIcon& applicationIcon();
    // The message a second start sends to the running console.
    static const QByteArray wakeUpMessage;

    MainWindowRegistry* mainWindowRegistry() const { return m_mainWindowRegistry; }
    GlobalActionsImpl* globalActions() const { return m_globalActions; }
    ProfileManagerWidget* profileManagerWidget() const { return m_profileManagerWidget; }

public slots:
    void quitOperatorConsole();
    void showProfileManager();
    void reopenProfileManager();
    void onDisplayLanguageChanged();

private slots:
    void onLastMainWindowDestroyed();
    void toggleOpenOrCloseProfile(const QString& profileName);
    void onCriticalUpdateDetected();
    void handleSecondaryAppMsg(const QByteArray& msg);
    void finishStart();

private:
    void openProfiles();
    void finishStartAfterFirstFrame();

    GlobalActionsImpl* m_globalActions = nullptr;
    MainWindowRegistry* m_mainWindowRegistry = nullptr;
    QPointer<ProfileManagerWidget> m_profileManagerWidget;
    bool m_startFinished = false;
};

} // namespace operator_console_app_impl
