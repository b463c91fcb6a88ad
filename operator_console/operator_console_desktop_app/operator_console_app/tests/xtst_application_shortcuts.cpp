/*
 * Types Ctrl+P or Ctrl+Q into an active main window and waits for the result: the profile manager
 * showing, or the window being destroyed. Both data rows run in one Application and ask its
 * registry for a window on the same profile.
 */
#include "application_test_main.h"
#include "generous_wait.h"
#include "impl/application.h"
#include "impl/global_actions_impl.h"
#include "impl/main_window_registry.h"

#include "config.h"
#include "main_window.h"
#include "profile.h"
#include "profile_manager_widget.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::Application;

namespace application_shortcuts_test {

Application* app()
{
    // The cast is unchecked, so the running application object must be an Application.
    return static_cast<Application*>(QCoreApplication::instance());
}

} // namespace application_shortcuts_test

using namespace application_shortcuts_test;

// The keys of the program-wide actions in a main window on a real screen.
class ApplicationShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("exit");
        QTest::newRow("Ctrl+P opens the profile manager")
            << QKeySequence(QStringLiteral("Ctrl+P")) << false;
        QTest::newRow("Ctrl+Q is Exit") << QKeySequence(QStringLiteral("Ctrl+Q")) << true;
    }
    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, exit);
        QCOMPARE(app()->globalActions()->exitAction()->shortcut(),
                 QKeySequence(QKeySequence::Quit));
        Profile* profile = Config::instance()->getOrCreateProfile(QStringLiteral("shortcuts"));
        QPointer<MainWindow> window = app()->mainWindowRegistry()->openMainWindow(profile);
        // Qt matches a window's shortcuts only while that window is active, so keys sent sooner
        // could go unanswered.
        window->activateWindow();
        QTRY_VERIFY2_WITH_TIMEOUT(window->isActiveWindow(), "main window active", generousWaitMs);
        QTest::keySequence(window, keys);
        if (exit) {
            // The QPointer turns null only when the window is deleted; merely hiding it would not
            // pass.
            QTRY_VERIFY(!window);
            return;
        }
        QTRY_VERIFY(app()->profileManagerWidget() && app()->profileManagerWidget()->isVisible());
        // Removed here so that the manager is not still open when the Ctrl+Q row follows.
        delete app()->profileManagerWidget();
    }
};

int main(int argc, char** argv)
{
    return runApplicationTest<ApplicationShortcutsTest>(argc, argv);
}
#include "xtst_application_shortcuts.moc"
