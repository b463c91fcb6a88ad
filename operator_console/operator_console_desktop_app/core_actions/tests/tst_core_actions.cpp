/*
 * Exercises the real core actions inside a fixture that supplies the main window, profile, model
 * and a fake network, which records commands and counts logouts. A test that needs these builds
 * its own fixture on the stack, and prepares the network or profile before installing the actions
 * where their first state matters. The actions are driven by trigger(), key presses or changes to
 * the model and profile; the outcome is read from the actions, the window's children, the saved
 * settings or the fake network.
 */
#include "generous_wait.h"
#include "impl/core_actions_impl.h"
#include "impl/login_logout_action.h"
#include "impl/operator_login_dialog.h"
#include "impl/send_error_report_action.h"

#include "core_actions.h"
#include "fake_network.h"
#include "login_config.h"
#include "model.h"
#include "network_diagnostics_widget.h"
#include "operator_presence_status.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "error_report_dialog.h"
#include "mstyle/m_style.h"
#include "palette_settings/palette_config.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace core_actions_impl;

namespace {

// The fixture's window with the real core actions in place of the test ones.
CoreActions* installCoreActions(ViewContextFixture& fixture)
{
    CoreActions* actions = CoreActions::create(fixture.context(), fixture.context());
    fixture.context()->setCoreActions(actions);
    return actions;
}

QList<OperatorLoginDialog*> loginDialogsOf(ViewContextFixture& fixture)
{
    // The search is recursive, so a dialog is found even when it is not a direct child of the
    // window.
    return fixture.window()->findChildren<OperatorLoginDialog*>();
}

void setLoginNames(Profile* profile, const QString& account, const QString& login)
{
    // Starts from the stored section and saves it whole, so the values other than the two names
    // stay as they were.
    LoginConfig config = LoginConfig::getFrom(profile);
    config.m_szCompanyLogin = account;
    config.m_szOperatorLogin = login;
    config.saveTo(profile);
}

} // namespace

class CoreActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void actionsAreChildrenInTheirGroup()
    {
        ViewContextFixture fixture;
        CoreActions* actions = installCoreActions(fixture);
        const QList<QAction*> all{actions->setPresenceStatusToOnlineAction(),
                                  actions->setPresenceStatusToAwayAction(),
                                  actions->sendErrorReportAction(),
                                  actions->checkForNewVersionAction(),
                                  actions->toggleDarkModeAction(),
                                  actions->networkDiagnosticsAction(),
                                  actions->loginLogoutAction(),
                                  actions->forceLogoutAction()};
        for (QAction* action : all) {
            QVERIFY(action);
            QCOMPARE(action->parent(), actions);
            QVERIFY(action->icon().isNull());
        }
        // A set drops repeats: if two getters returned the same action, the size would be 7.
        QCOMPARE(QSet<QAction*>(all.begin(), all.end()).size(), 8);
        QActionGroup* group = static_cast<CoreActionsImpl*>(actions)->presenceGroup();
        // The group holds the two presence actions and no others: as it is exclusive, another
        // checkable action in it, such as dark mode, would uncheck them.
        QCOMPARE(group->actions(), (QList<QAction*>{all[0], all[1]}));
        QVERIFY(group->isExclusive());
        QCOMPARE(actions->loginLogoutAction()->shortcut(), QKeySequence("Ctrl+Shift+L"));
        // Qt matches an action's shortcut only through a widget the action was added to, so being
        // a child of CoreActions is not enough for the key to work.
        QVERIFY(fixture.window()->actions().contains(actions->loginLogoutAction()));
        QCOMPARE(actions->checkForNewVersionAction()->text(), "Check for New Version");
        QCOMPARE(actions->sendErrorReportAction()->text(), "Send Error Report to Quillmere");
    }

    // Rows are numbered by the integer that NetworkState::fromInt() takes. Reconnecting is the row
    // that tells the two flags apart: the presence can still be changed there, while a forced
    // logout needs the logged-in state.
    void actionsFollowTheNetworkState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("presenceEnabled");
        QTest::addColumn<bool>("forceLogoutEnabled");
        QTest::newRow("0 steady offline") << 0 << "Login" << false << false;
        QTest::newRow("1 temporary failure") << 1 << "Login" << false << false;
        QTest::newRow("2 getting config") << 2 << "Cancel Login" << false << false;
        QTest::newRow("3 connecting") << 3 << "Cancel Login" << false << false;
        QTest::newRow("4 authenticating") << 4 << "Cancel Login" << false << false;
        QTest::newRow("5 logged in") << 5 << "Logout" << true << true;
        QTest::newRow("6 reconnecting") << 6 << "Cancel Login" << true << false;
    }
    void actionsFollowTheNetworkState()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, presenceEnabled);
        QFETCH(bool, forceLogoutEnabled);
        ViewContextFixture fixture;
        // Built logged in, so that every state is a change.
        fixture.network()->setState(NetworkState::LoggedIn);
        CoreActions* actions = installCoreActions(fixture);
        QAction* online = actions->setPresenceStatusToOnlineAction();
        QAction* away = actions->setPresenceStatusToAwayAction();
        QVERIFY(online->isChecked());
        fixture.network()->setState(NetworkState::fromInt(state));

        QAction* loginLogout = actions->loginLogoutAction();
        QCOMPARE(loginLogout->text(), text);
        QVERIFY(loginLogout->isEnabled());
        QCOMPARE(online->isEnabled(), presenceEnabled);
        QCOMPARE(away->isEnabled(), presenceEnabled);
        QCOMPARE(actions->forceLogoutAction()->isEnabled(), forceLogoutEnabled);
        // Online checked unless the own presence is Away; nothing checked while disabled.
        QCOMPARE(online->isChecked(), presenceEnabled);
        QVERIFY(!away->isChecked());
        Model* model = fixture.context()->model();
        // In row 0 both actions stay unchecked through these changes, being disabled; in row 5 the
        // check moves from online to away and back.
        model->setMyPresenceStatus(OperatorPresenceStatus::Away);
        QVERIFY(!online->isChecked());
        QCOMPARE(away->isChecked(), presenceEnabled);
        model->setMyPresenceStatus(OperatorPresenceStatus::Online);
        QCOMPARE(online->isChecked(), presenceEnabled);
        QVERIFY(!away->isChecked());

        loginLogout->trigger();
        // States 0 and 1 open a dialog and leave the logout count at 0; from 2 to 6 the same
        // action logs out instead, whether its text is "Cancel Login" or "Logout".
        const bool offline = state <= 1;
        QCOMPARE(loginDialogsOf(fixture).size(), offline ? 1 : 0);
        QCOMPARE(fixture.network()->logoutCount(), offline ? 0 : 1);
    }

    void presenceActionsAskTheController()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        CoreActions* actions = installCoreActions(fixture);
        // Drops whatever the login itself may have sent, so the list below holds only the two
        // requests.
        fixture.network()->clearCommands();
        // Must come before the message is written. The test fails if this exact text does not
        // appear, so the log line is checked as well.
        QTest::ignoreMessage(QtDebugMsg, "Changing operator presence status to: Away");
        actions->setPresenceStatusToAwayAction()->trigger();
        QTest::ignoreMessage(QtDebugMsg, "Changing operator presence status to: Online");
        actions->setPresenceStatusToOnlineAction()->trigger();
        QCOMPARE(fixture.network()->sent("PRESENCE"), QStringList({"PRESENCE 3", "PRESENCE 1"}));
    }

    void forceLogoutAsksTheConnection()
    {
        ViewContextFixture fixture;
        fixture.logIn(10);
        CoreActions* actions = installCoreActions(fixture);
        actions->forceLogoutAction()->trigger();
        QCOMPARE(fixture.network()->forceLogoutCount(), 1);
    }

    void shortcutOpensOneDialogPerPress()
    {
        ViewContextFixture fixture;
        installCoreActions(fixture);
        fixture.window()->show();
        fixture.window()->activateWindow();
        // Key presses trigger window shortcuts only while the window is active, so the test waits
        // for that first.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window(), generousWaitMs));
        QTest::keyClick(fixture.window(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(loginDialogsOf(fixture).size(), 1);
        // The dialog may hold the focus now: the shortcut still reaches the window.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : fixture.window(),
                        Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(loginDialogsOf(fixture).size(), 2);
        for (OperatorLoginDialog* dialog : loginDialogsOf(fixture))
            QCOMPARE(dialog->windowTitle(), "Login to the Chat Server");
    }

    void darkModeFollowsTheSettingAndLeavesSystemMode()
    {
        ViewContextFixture fixture;
        Profile* profile = fixture.profile();
        PaletteConfig config = PaletteConfig::getFrom(profile);
        // Both flags start as true, so a single trigger has to change both and one left alone
        // would show.
        config.m_useSystemMode = true;
        config.m_isDarkMode = true;
        config.saveTo(profile);
        QAction* darkMode = installCoreActions(fixture)->toggleDarkModeAction();
        QVERIFY(darkMode->isCheckable());
        QVERIFY(darkMode->isChecked());

        // Flips the check mark from on to off and passes false to the slot, which saves both dark
        // mode and system mode as off.
        darkMode->trigger();
        QVERIFY(!PaletteConfig::getFrom(profile).m_isDarkMode);
        QVERIFY(!PaletteConfig::getFrom(profile).m_useSystemMode);

        // Changed elsewhere: the check mark follows the announcement.
        config = PaletteConfig::getFrom(profile);
        config.m_isDarkMode = true;
        config.saveTo(profile);
        // Polls, because the profile may announce the saved change only on a later event-loop
        // turn.
        QTRY_VERIFY(darkMode->isChecked());
        QVERIFY(!PaletteConfig::getFrom(profile).m_useSystemMode);
    }

    void diagnosticsActionOpensAndClosesTheWindow()
    {
        ViewContextFixture fixture;
        QAction* diagnostics = installCoreActions(fixture)->networkDiagnosticsAction();
        QCOMPARE(diagnostics->text(), "Network Diagnostics");
        // Only "--diagnostics" shows it; this test runs without.
        QVERIFY(!diagnostics->isVisible());
        QVERIFY(diagnostics->isCheckable());
        // Searches afresh at each call by the name the action gives its window, so a deleted
        // window drops out of the list.
        const auto windows = [&fixture] {
            return fixture.window()->findChildren<NetworkDiagnosticsWidget*>(
                "NetworkDiagnosticsWidget", Qt::FindDirectChildrenOnly);
        };

        diagnostics->trigger();
        QCOMPARE(windows().size(), 1);
        QPointer<NetworkDiagnosticsWidget> window = windows().first();
        QVERIFY(diagnostics->isChecked());
        QVERIFY(window->isWindow());
        QVERIFY(window->isVisible());
        // Checking it again while open changes nothing.
        QMetaObject::invokeMethod(diagnostics, "onTriggered", Q_ARG(bool, true));
        // Another trigger() would have unchecked the action, so the slot was called by name with
        // true; its lookup finds the open window and makes no second one.
        QCOMPARE(windows().size(), 1);

        // Its own close button unchecks the action.
        window->close();
        // WA_DeleteOnClose deletes through a posted event, which is delivered here by hand. Only
        // then does the QPointer become null and the destroyed signal uncheck the action.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!diagnostics->isChecked());

        // Unchecking the action closes the window.
        diagnostics->trigger();
        window = windows().first();
        diagnostics->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(windows().isEmpty());
        QVERIFY(!diagnostics->isChecked());
    }

    void errorReportCarriesTheLoginNames()
    {
        LoginConfig config;
        config.m_szCompanyLogin = "a";
        config.m_szOperatorLogin = "b";
        QCOMPARE(SendErrorReportAction::reportText(config),
                 "Account Name: a\r\nOperator Login: b\r\n\r\n");
        QCOMPARE(SendErrorReportAction::reportText(LoginConfig()),
                 "Account Name: \r\nOperator Login: \r\n\r\n");

        const QUrl url = SendErrorReportAction::supportChatUrl(config);
        QCOMPARE(url.scheme(), "https");
        QVERIFY(url.host().endsWith(".quillmere.example"));
        QVERIFY(QRegularExpression("^/[a-z0-9]{26}$").match(url.path()).hasMatch());
        QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded),
                 (QList<std::pair<QString, QString>>{
                     {"source", "error_report"}, {"company", "a"}, {"operator", "b"}}));

        // Names edited by hand in the settings cannot add items of their own.
        config.m_szCompanyLogin = "x&operator=evil#y";
        // Here "%+1" is not a valid percent escape, so the percent sign must come back literally,
        // and the plus must not turn into a space.
        config.m_szOperatorLogin = "50%+1 b";
        const QList<std::pair<QString, QString>> items =
            QUrlQuery(SendErrorReportAction::supportChatUrl(config)).queryItems(QUrl::FullyDecoded);
        // Had the ampersand in the account name been taken as a separator, a fourth item would
        // appear.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(1).second, "x&operator=evil#y");
        QCOMPARE(items.at(2).second, "50%+1 b");
    }

    void errorReportOpensTheDialogOverTheWindow()
    {
        ViewContextFixture fixture;
        setLoginNames(fixture.profile(), "a", "b");
        QAction* report = installCoreActions(fixture)->sendErrorReportAction();
        // The dialog deletes itself when closed: look at it while it runs.
        bool isReportDialog = false;
        QWidget* parent = nullptr;
        // Queued before the trigger, because exec() blocks inside trigger() until the dialog
        // closes; the timer then fires in the dialog's own event loop. Without the close() in it
        // the test would not go on.
        QTimer::singleShot(0, [&isReportDialog, &parent] {
            QWidget* shown = QApplication::activeModalWidget();
            // A different or missing modal widget gives a null cast, so the flag stays false and
            // the check below fails without a crash.
            isReportDialog = dynamic_cast<ErrorReportDialog*>(shown);
            if (shown) {
                parent = shown->parentWidget();
                shown->close();
            }
        });
        report->trigger();
        QVERIFY(isReportDialog);
        QCOMPARE(parent, fixture.window());
    }
};

QTEST_MAIN(CoreActionsTest)
#include "tst_core_actions.moc"
