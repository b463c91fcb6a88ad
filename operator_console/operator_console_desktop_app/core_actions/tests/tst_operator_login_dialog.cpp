/*
 * Drives the operator login dialog against a fixture with its own window, profile and fake
 * network. Stored credentials flow from the profile into the fields, and a login carries them
 * back: the trimmed values are saved at once, and the connection starts one turn of the event loop
 * later. The tests therefore run the event loop by hand between steps, and the order of those
 * calls is part of what they check. The last test draws the dialog into picture files.
 */
#include "impl/login_names_input_validator.h"
#include "impl/operator_login_dialog.h"

#include "fake_network.h"
#include "login_config.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mstyle/m_style.h"
#include "mtext_field/m_text_field.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace core_actions_impl;

namespace {

// Saves credentials the way another part of the program would. The event loop then runs once, so
// anything the save has queued is delivered before the caller looks at the dialog.
void storeLogin(Profile* profile, const QString& account, const QString& login,
                const QString& password, bool remember)
{
    LoginConfig config;
    config.setCompanyLogin(account);
    config.setOperatorLogin(login);
    config.setOperatorPassword(password);
    config.m_bRememberPassword = remember;
    config.saveTo(profile);
    QCoreApplication::processEvents();
}

} // namespace

class OperatorLoginDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void opensFilledInFromTheSettings()
    {
        ViewContextFixture fixture;
        // Stored before the dialog is created, because the fields are expected to be filled as
        // soon as the constructor returns.
        storeLogin(fixture.profile(), "North", "ann", "secret", true);
        QPointer<OperatorLoginDialog> dialog = new OperatorLoginDialog(fixture.context());
        QCOMPARE(dialog->parentWidget(), fixture.window());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->windowTitle(), "Login to the Chat Server");
        QCOMPARE(dialog->accountNameField()->text(), "North");
        QCOMPARE(dialog->operatorLoginField()->text(), "ann");
        QCOMPARE(dialog->passwordField()->text(), "secret");
        QVERIFY(dialog->rememberPasswordBox()->isChecked());
        QVERIFY(!dialog->showPasswordBox()->isChecked());
        QCOMPARE(dialog->passwordField()->editor()->echoMode(), QLineEdit::Password);
        QVERIFY(dialog->loginButton()->isEnabled());
        QCOMPARE(dialog->loginButton()->text(), "Login");
        QCOMPARE(dialog->cancelButton()->text(), "Cancel");
        // Asks whether the label would appear along with the dialog, so it holds even while the
        // dialog is not on screen.
        QVERIFY(dialog->signUpLabel()->isVisibleTo(dialog));
        // Complete credentials: the Login button takes the focus a turn later.
        fixture.window()->show();
        QCoreApplication::processEvents();
        // focusWidget() gives the dialog's own focus child, so this check does not need the window
        // to be active.
        QCOMPARE(dialog->focusWidget(), dialog->loginButton());
        delete dialog;
    }

    // The field and the button apply different limits. The field is invalid past 20 characters,
    // while the button stays enabled up to 32: 21 characters give false and true, 33 give false
    // and false.
    void loginButtonFollowsTheNames_data()
    {
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<bool>("fieldValid");
        QTest::addColumn<bool>("loginEnabled");
        QTest::newRow("1 character") << "a" << true << true;
        QTest::newRow("20 characters") << QString(20, 'a') << true << true;
        QTest::newRow("21 characters: message, still allowed") << QString(21, 'a') << false << true;
        QTest::newRow("32 characters") << QString(32, 'a') << false << true;
        QTest::newRow("33 characters") << QString(33, 'a') << false << false;
        QTest::newRow("capitals, digit, '_' and '-'") << "A-b_9" << true << true;
        QTest::newRow("a space") << "a b" << false << false;
        QTest::newRow("umlaut") << "ä" << false << false;
        QTest::newRow("only blanks") << "   " << false << false;
        // The button judges the trimmed name, so "  ab  " counts as "ab" and is allowed, though
        // the field objects to the blanks. The blank inside "a b" above cannot be trimmed away and
        // disables the button.
        QTest::newRow("blanks around") << "  ab  " << false << true;
    }
    void loginButtonFollowsTheNames()
    {
        QFETCH(QString, accountName);
        QFETCH(bool, fieldValid);
        QFETCH(bool, loginEnabled);
        ViewContextFixture fixture;
        auto* dialog = new OperatorLoginDialog(fixture.context());
        // The other two fields get acceptable values first, so the button's state depends on the
        // account name alone.
        dialog->operatorLoginField()->setText("ann");
        dialog->passwordField()->setText("pw");
        dialog->accountNameField()->setText(accountName);
        QCOMPARE(dialog->accountNameField()->isInputValid(), fieldValid);
        QCOMPARE(dialog->loginButton()->isEnabled(), loginEnabled);
        // The same rules hold for the operator login.
        dialog->accountNameField()->setText("north");
        dialog->operatorLoginField()->setText(accountName);
        QCOMPARE(dialog->loginButton()->isEnabled(), loginEnabled);
        dialog->operatorLoginField()->setText("ann");
        // A password made only of blanks counts as missing, even with both names in order.
        dialog->passwordField()->setText("  ");
        QVERIFY(!dialog->loginButton()->isEnabled());
    }

    void showPasswordShowsItInClear()
    {
        ViewContextFixture fixture;
        auto* dialog = new OperatorLoginDialog(fixture.context());
        dialog->showPasswordBox()->setChecked(true);
        QCOMPARE(dialog->passwordField()->editor()->echoMode(), QLineEdit::Normal);
        // Clearing the box has to hide the password again, so both directions are checked.
        dialog->showPasswordBox()->setChecked(false);
        QCOMPARE(dialog->passwordField()->editor()->echoMode(), QLineEdit::Password);
    }

    void loginSavesOnceAndConnectsOnceATurnLater_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Login button") << 0;
        QTest::newRow("Enter in the account name") << 1;
        QTest::newRow("Enter in the operator login") << 2;
        QTest::newRow("Enter in the password") << 3;
    }
    void loginSavesOnceAndConnectsOnceATurnLater()
    {
        QFETCH(int, way);
        ViewContextFixture fixture;
        // The pointer becomes null when the dialog is deleted, which the last check relies on.
        QPointer<OperatorLoginDialog> dialog = new OperatorLoginDialog(fixture.context());
        // All three values have blanks at an end, so the trimming shows in what is saved. The
        // blank inside the password has to stay.
        dialog->accountNameField()->setText("  North ");
        dialog->operatorLoginField()->setText(" Ann");
        dialog->passwordField()->setText(" pass word ");
        dialog->rememberPasswordBox()->setChecked(false);
        // Created after the dialog and before the first press, so it counts only the profile
        // updates that the login causes.
        QSignalSpy updates(fixture.profile(), &Profile::profileUpdated);
        MTextField* fields[] = {dialog->accountNameField(), dialog->operatorLoginField(),
                                dialog->passwordField()};
        // Twice: a second press before the dialog closes does nothing more.
        for (int press = 0; press < 2; ++press) {
            // Way 0 clicks the button. Ways 1 to 3 press Return in fields[way - 1], so way 3 uses
            // the password field.
            if (way == 0)
                dialog->loginButton()->click();
            else
                QTest::keyClick(fields[way - 1]->editor(), Qt::Key_Return);
        }
        // Read before the event loop runs: the values are already saved, while the connect count
        // below is still 0.
        const LoginConfig& saved = LoginConfig::getFrom(fixture.profile());
        QCOMPARE(saved.m_szCompanyLogin, "North");
        // Names keep their capitals when saved, unlike the lowered input that the validator
        // reports.
        QCOMPARE(saved.m_szOperatorLogin, "Ann");
        QCOMPARE(saved.m_szOperatorPassword, "pass word");
        QVERIFY(!saved.m_bRememberPassword);
        QCOMPARE(fixture.network()->connectCount(), 0);

        // This turn of the event loop starts the connection. A count of 1 after two presses shows
        // that the second one queued nothing more.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.network()->connectCount(), 1);
        QCOMPARE(updates.size(), 1);
        // processEvents leaves deferred deletes waiting, so they are sent by name here. Without
        // this the dialog would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

    void invalidValuesSaveNothing()
    {
        ViewContextFixture fixture;
        QPointer<OperatorLoginDialog> dialog = new OperatorLoginDialog(fixture.context());
        // Both names are acceptable and the password is left unset, so the missing password is the
        // one reason to refuse the login.
        dialog->accountNameField()->setText("north");
        dialog->operatorLoginField()->setText("ann");
        QSignalSpy updates(fixture.profile(), &Profile::profileUpdated);
        // Return in a field must be refused too; disabling the Login button does not cover this
        // way in.
        QTest::keyClick(dialog->passwordField()->editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(dialog);
        QCOMPARE(updates.size(), 0);
        QCOMPARE(fixture.network()->connectCount(), 0);

        // Cancel closes and deletes the dialog, and the counts must still be 0 afterwards.
        dialog->cancelButton()->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QCOMPARE(updates.size(), 0);
        QCOMPARE(fixture.network()->connectCount(), 0);
    }

    void aChangeElsewhereRefillsTheFields()
    {
        ViewContextFixture fixture;
        auto* dialog = new OperatorLoginDialog(fixture.context());
        dialog->accountNameField()->setText("typed");
        // A save of the login data replaces what the user has typed: "typed" gives way to "south".
        storeLogin(fixture.profile(), "south", "bob", "pw", true);
        QCOMPARE(dialog->accountNameField()->text(), "south");
        QCOMPARE(dialog->operatorLoginField()->text(), "bob");
        QCOMPARE(dialog->passwordField()->text(), "pw");
        QVERIFY(dialog->rememberPasswordBox()->isChecked());
        QVERIFY(dialog->loginButton()->isEnabled());

        // Another section's change leaves what is typed.
        dialog->accountNameField()->setText("typed");
        // The event is given the sections the profile holds at this moment, so the login data in
        // it is unchanged and no refill may follow.
        emit fixture.profile()->profileUpdated(
            ProfileUpdatedEvent(fixture.profile(), fixture.profile()->configSections()));
        QCOMPARE(dialog->accountNameField()->text(), "typed");
    }

    void linksGoToTheMakersPagesThroughTheOpener()
    {
        QList<QUrl> opened;
        // The backend records each address and reports success, so no browser starts. It refers to
        // the local list and has to be removed before that list goes.
        LinkOpener::setBackend([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        ViewContextFixture fixture;
        auto* dialog = new OperatorLoginDialog(fixture.context());
        // Read from the dialog's own palette, so the expected bullet colour holds for whichever
        // palette is in use.
        const QString accent = MPalette::forObject(dialog)->accent().name();
        for (QLabel* label : {dialog->signUpLabel(), dialog->passwordRecoveryLabel()}) {
            QCOMPARE(label->textFormat(), Qt::RichText);
            QVERIFY2(label->text().startsWith("<b style=\"color: " + accent + ";\">&#8226;</b> "),
                     qPrintable(label->text()));
            QVERIFY(label->text().contains("text-decoration: none"));
        }
        QVERIFY(dialog->signUpLabel()->text().contains(" have an account yet?</a>"));
        QVERIFY(dialog->passwordRecoveryLabel()->text().contains(">Forgot your password?</a>"));
        // The signal is emitted by hand in place of a click, so the opened address is the one
        // passed here. The addresses in the labels' own text are checked separately at the end.
        emit dialog->signUpLabel()->linkActivated("https://www.quillmere.example/");
        emit dialog->passwordRecoveryLabel()->linkActivated(
            "https://app.quillmere.example/password-recovery");
        // Removed before the checks below, because a failing QCOMPARE returns from the test at
        // once.
        LinkOpener::setBackend({});
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://www.quillmere.example/"),
                                      QUrl("https://app.quillmere.example/password-recovery")}));
        QVERIFY(dialog->signUpLabel()->text().contains("href=\"https://www.quillmere.example/\""));
        QVERIFY(dialog->passwordRecoveryLabel()->text().contains(
            "href=\"https://app.quillmere.example/password-recovery\""));
    }

    // For a person to look at: a name that breaks the rules shows its message.
    void pictures()
    {
        // Draws the dialog for one palette in a new fixture, so no state carries over from one
        // picture to the next.
        const auto render = [](MPalette* palette) {
            ViewContextFixture fixture;
            // The dialog takes its colours from its window.
            new MPaletteWatcher(palette, fixture.window());
            QWidget frame;
            new MPaletteWatcher(palette, &frame);
            frame.setAutoFillBackground(true);
            auto* dialog = new OperatorLoginDialog(fixture.context());
            // Without window flags the dialog becomes a plain child widget and is drawn inside the
            // frame instead of as a window of its own. The frame now owns it.
            dialog->setParent(&frame);
            dialog->accountNameField()->setText("north shop");
            dialog->operatorLoginField()->setText("ann");
            dialog->passwordField()->setText("secret");
            dialog->rememberPasswordBox()->setChecked(true);
            // At least 340 wide, with the height left to the size hint: a hint of 300 by 400 would
            // give 340 by 400.
            frame.resize(dialog->sizeHint().expandedTo(QSize(340, 0)));
            dialog->setGeometry(frame.rect());
            frame.show();
            QCoreApplication::processEvents();
            QImage image = frame.grab().toImage();
            // The grabbed image carries the screen's ratio. Setting it to 1.0 makes one image
            // pixel count as one unit, so the picture keeps its full pixel size when it is drawn
            // elsewhere.
            image.setDevicePixelRatio(1.0);
            return image;
        };
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "operator_login_dialog.png",
                                          [&render] { return lightAndDarkSheet(render); });
        // An empty string means the pictures were saved; otherwise it becomes the failure message.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(OperatorLoginDialogTest)
#include "tst_operator_login_dialog.moc"
